#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "foundation/data/content/AchivementDataDefaults.h"
#include "foundation/data/save/SavedStates.h"
#include "progression/achievements/AchivementID.h"

namespace sizzlyn {

/// The achievements' definitions, and the operations that advance their progress in the save. Each has three tiers,
/// whose targets are cumulative. Nothing here saves.
class AchivementController final : public Component, public Singleton<AchivementController> {
public:
    static constexpr int TIERS = 3;
    /// Every dish that has an achievement counts for this one too.
    static constexpr AchivementID ALL_DISHES = AchivementID::Achivement_26;

    // Definitions
    void LoadDefaultAchievement();
    /// Null for one that is not defined.
    const AchivementDataDefault* GetAchivementDataDefault(AchivementID id) const;
    /// In the order of their definitions.
    std::vector<AchivementID> Listed() const;
    /// No progress in any of them.
    AchivementDatas GetDefaultAchievement() const;

    // Progress
    /// Adds to the save the entries that it lacks, as a new or an older one does.
    void FillProgress();
    /// Makes the entry if need be, so the reference holds only until the next call.
    static AchivementData& GetAchivementData(AchivementID id);
    static int GetAchivementCount();
    static int GetCurrentAchivementValue(AchivementID id) { return GetAchivementData(id).CurrentValue; }
    /// 0 to `TIERS`.
    static int TiersClaimed(AchivementID id);
    /// Of the tier under way, or of the last one when all are claimed.
    int GetAchivementTarget(AchivementID id) const;
    int GetAchivementReward(AchivementID id) const;
    bool IsClaimable(AchivementID id) const;
    /// Whether any is claimable.
    bool CheckAchivementNotification() const;

    // What counts
    /// A count of 0 ends the winning streak, `Achivement_2`.
    static void AddAchivementProgress(AchivementID id, int count);
    /// The achievement of a dish, if it has one.
    static std::optional<AchivementID> OfDish(int foodId);
    static void OnServeFood(int foodId);
    static void OnDoCombo(int combo);
    static void OnCustomerServed() { AddAchivementProgress(AchivementID::Achivement_15, 1); }
    static void OnCollectLike() { AddAchivementProgress(AchivementID::Achivement_22, 1); }
    static void OnEarnCoin(int /*amount*/) { AddAchivementProgress(AchivementID::Achivement_16, 1); }
    static void OnWinUseItems(const std::vector<int>& itemIds);
    /// The achievement for winning every level of a restaurant, if it has one.
    static std::optional<AchivementID> OfRestaurant(int resId);
    /// Counts one more time over, if every level of the restaurant has been won that often.
    static void CheckAchivementWinAllChapter(int resId);
    /// Brings those counts up to date.
    static void CountRestaurantWins();

private:
    void OnCreate() override;
    const AchivementDataDefault& Definition(AchivementID id) const;

    AchivementDataDefaults definitions;
};

}  // namespace sizzlyn
