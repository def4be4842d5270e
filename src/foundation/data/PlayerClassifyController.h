#pragma once

#include <string_view>

#include "engine/scene/Singleton.h"
#include "foundation/data/content/PlayerClassifyData.h"
#include "foundation/data/rules/PlayerTier.h"

namespace sizzlyn {

/// The name under which the kind of player is reported to analytics and the back end.
inline constexpr std::string_view PAYING_TYPE = "paying_type";

/// Tunes the game to the player by two measures: the class, from spending and keys, picks the ads and offers; the
/// tier, from the last five results, makes play easier or harder.
class PlayerClassifyController final : public Component, public Singleton<PlayerClassifyController> {
public:
    PlayerClassifyData playerClassifyData;
    /// Main levels won and lost since launch.
    int winCount = 0;
    int loseCount = 0;

    /// Reads the classification table and hands the ads manager its settings.
    void LoadData();

    /// The class, 0..4.
    int GetPlayerClassifyLevel() const;
    /// The class's settings. Both throw before `LoadData`.
    const AdsSettings& GetAdsSettings() const;
    const AdsFullCondition& GetAdsFullCondition() const;
    /// Works out the payer band, stores it as the paying type and reports it.
    void UpdatePlayerClassifyLevel() const;

    /// `isUseItem` tells whether a continue was taken.
    void SaveGameResult(bool gameResult, bool isUseItem);
    /// Always normal in the first restaurant.
    PlayerTier GetPlayerTier() const;

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }
};

}  // namespace sizzlyn
