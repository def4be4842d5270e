/*
 * Loads all records once, draws new missions if a draw is due, then lists the activated ones and
 * subscribes those still unclaimed. A draw only marks its choices as activated; the list is built
 * from that mark, whether it was just set or came from a file. Claiming and renewing then work by
 * index into the list.
 */
#include "progression/missions/QuestController.h"

#include <algorithm>

#include "engine/Host.h"
#include "shop/Storefront.h"
#include "shop/ads/AdsController.h"

namespace sizzlyn {
namespace {

constexpr LevelId OPENS_MISSIONS{2, 1};

}  // namespace

bool QuestController::IsQuestUnlocked() {
    return HasWon(OPENS_MISSIONS);
}

void QuestController::InitiateQuest() {
    // The unlock is tested first, so a call that comes too early does not use up the run's one
    // start.
    if (IsQuestUnlocked() && !std::exchange(hasInit, true)) StartRoutine(_InitiateQuest());
}

Routine QuestController::_InitiateQuest() {
    LoadFromJson();
    if (IsDrawDue()) co_await Draw();
    co_await Seconds(0.25);

    // The list follows the order of the pool, so a pool sorted by tier gives a list sorted by
    // tier.
    for (const auto& quest : registerQuests) {
        if (!quest->isActivated) continue;
        activeQuests.emplace_back(*quest);
        // A claimed mission stays in the list for its tick, but has nothing left to count.
        if (!quest->isClaimed) quest->Register();
    }
}

double QuestController::SecondsLeft() {
    // 40,000 seconds after the stamp 3,200 are left; after 50,000 the result is 0.
    return std::max(0.0, WINDOW_SECONDS - SecondsSinceStamp(QUEST_TIMESTAMP));
}

bool QuestController::IsDrawDue() const {
    const auto active = std::ranges::count_if(registerQuests, [](const auto& quest) { return quest->isActivated; });
    // Too few active missions covers a first run without files, and also a draw that was cut short
    // while choosing, when the stamp is already new.
    return active < MISSION_COUNT || SecondsSinceStamp(QUEST_TIMESTAMP) > WINDOW_SECONDS;
}

/// Writes one file a frame, so that the menu does not stall.
Routine QuestController::Draw() {
    newQuestActived = true;
    SetClaimState(false);
    if (AdsController* ads = AdsController::Instance)
        for (const std::string_view placement : ADS_NAMES) ads->ResetAdsCount(placement);
    StampNow(QUEST_TIMESTAMP);

    for (const auto& quest : registerQuests) {
        // This goes over the whole pool, so every candidate starts from zero.
        quest->Deactive();
        co_await NextFrame();
    }
    std::vector<int> chosenIds;
    for (int tier = 1; tier <= MISSION_COUNT; ++tier) {
        const std::vector<Quest*> eligible = Eligible(tier, chosenIds);
        // A tier without a candidate is passed over, and the draw ends with fewer missions.
        if (eligible.empty()) continue;
        Quest& chosen = *Rng().Pick(eligible);
        chosenIds.push_back(chosen.id);
        chosen.Active();
        co_await NextFrame();
    }
}

std::vector<Quest*> QuestController::Eligible(int tier, const std::vector<int>& exceptIds) const {
    std::vector<Quest*> eligible;
    for (const auto& quest : registerQuests) {
        if (quest->tier == tier && std::ranges::count(exceptIds, quest->id) == 0 && quest->MeetUnlockRequirement())
            eligible.push_back(quest.get());
    }
    return eligible;
}

std::vector<Quest*> QuestController::Alternatives(int index) const {
    const Quest& quest = *activeQuests.at(index);
    // For mission 103 this gives 101, 102, 104 and, once its booster is unlocked, 105.
    return Eligible(quest.tier, {quest.id});
}

void QuestController::RenewQuest(int index) {
    const std::vector<Quest*> alternatives = Alternatives(index);
    if (alternatives.empty()) return;

    Ref<Quest>& mission = activeQuests[index];
    // The old mission loses its progress, in memory and in its file, before the slot is given
    // away.
    mission->Deactive();
    mission = Rng().Pick(alternatives);
    mission->Active();
    mission->Register();
}

void QuestController::ClaimQuest(int index) {
    Quest& quest = *activeQuests.at(index);
    quest.isClaimed = true;
    quest.SaveToJson();
}

bool QuestController::HasClaimableQuest() const {
    return std::ranges::any_of(activeQuests,
                               [](const Quest* quest) { return quest->IsCompleted() && !quest->isClaimed; });
}

bool QuestController::HasUncompletedQuest() const {
    return std::ranges::any_of(activeQuests,
                               [](const Quest* quest) { return !quest->IsCompleted() && !quest->isClaimed; });
}

bool QuestController::ClaimState() {
    return Prefs().GetInt(REWARD_STATE) == 1;
}

void QuestController::SetClaimState(bool isTaken) {
    Prefs().SetInt(REWARD_STATE, isTaken ? 1 : 0);
}

void QuestController::OnAppPause(bool paused) {
    // A phone may end a paused app without a quit event, so progress is written here too.
    if (paused) SaveToJson();
}

void QuestController::SaveToJson() {
    // Records that were never read would wipe the progress of an earlier run.
    if (!hasInit) return;
    for (const auto& quest : registerQuests) quest->SaveToJson();
}

void QuestController::LoadFromJson() {
    for (const auto& quest : registerQuests) quest->LoadFromJson();
}

}  // namespace sizzlyn
