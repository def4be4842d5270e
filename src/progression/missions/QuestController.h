#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "progression/missions/QuestPool.h"

namespace sizzlyn {

/// Keeps the three daily missions, one of each tier, and draws new ones at the first visit to the menu in a run once
/// twelve hours have passed.
class QuestController final : public Component, public Singleton<QuestController> {
public:
    static constexpr int MISSION_COUNT = 3;
    static constexpr int WINDOW_SECONDS = 43'200;
    static constexpr std::string_view QUEST_TIMESTAMP = "quest_timestamp";
    static constexpr std::string_view REWARD_STATE = "quest_reward_state";
    /// The video placements that swap each mission.
    static constexpr std::array<std::string_view, MISSION_COUNT> ADS_NAMES{"quest_ads_1", "quest_ads_2", "quest_ads_3"};

    QuestPool registerQuests;
    /// Empty until the missions have been loaded.
    std::vector<Ref<Quest>> activeQuests;
    /// There was a draw in this run, and the player has not looked at it.
    bool newQuestActived = false;

    static bool IsQuestUnlocked();
    /// Loads or draws the missions: once in a run, and only when they are open.
    void InitiateQuest();
    /// Until the next draw is due; never negative.
    static double SecondsLeft();

    bool HasClaimableQuest() const;
    bool HasUncompletedQuest() const;
    /// The caller pays the reward.
    void ClaimQuest(int index);
    /// Swaps a mission for another of its tier, if there is one.
    void RenewQuest(int index);
    bool CanRenewQuest(int index) const { return !Alternatives(index).empty(); }

    /// Whether the chest for all three was taken.
    static bool ClaimState();
    static void SetClaimState(bool isTaken);

    void SaveToJson();
    void LoadFromJson();

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveToJson(); }

    Routine _InitiateQuest();
    bool IsDrawDue() const;
    Routine Draw();
    std::vector<Quest*> Eligible(int tier, const std::vector<int>& exceptIds) const;
    std::vector<Quest*> Alternatives(int index) const;

    bool hasInit = false;
};

}  // namespace sizzlyn
