/*
 * Runs the event restaurants' own save: loads it at start, then compares two stored week stamps
 * with the wall clock. Progress sits in the save file while reward marks sit in preferences, so a
 * reset has to clear both. Either stamp running out wipes everything, not just one event.
 */
#include "foundation/data/EventDataController.h"

#include <cmath>

#include "engine/Host.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/WallClock.h"
#include "foundation/data/content/ItemsData.h"

namespace sizzlyn {
namespace {

constexpr int NOTHING_REWARDED = -1;
constexpr std::size_t SHORTEST_RESTAURANT_TEXT = 11;

std::string RewardKey(int chapter) {
    return fmt::format("event_res_reward_progress_{}", chapter);
}

}  // namespace

EventDataController::EventDataController() : RestaurantProgress(FILE_NAME) {}

void EventDataController::OnStart() {
    LoadData();
    CheckWeek(EVENT_TIME_STAMP);
    CheckWeek(EVENT_TIME_STAMP_2);
}

void EventDataController::LoadData() {
    // The restaurants load first because `ResetData` builds its fresh save from `restaurantDatas`.
    LoadRestaurants(FirebaseServiceController::GetEventRestaurantData, FIRST_EVENT_CHAPTER, SHORTEST_RESTAURANT_TEXT);
    if (!LoadSave(ItemsData(), LevelDataController::ListEventLevels())) ResetData();
}

void EventDataController::ResetData() {
    for (int chapter = FIRST_EVENT_CHAPTER; chapter <= LAST_EVENT_CHAPTER; ++chapter) {
        SetRestaurantRewarded(chapter, NOTHING_REWARDED);
    }
    SetSave(GameData(ItemsData(), restaurantDatas, LevelDataController::ListEventLevels(), WallClock::Now()));
    SaveData();
}

bool EventDataController::SaveData() {
    return WriteSave();
}

bool EventDataController::HasRestaurantRewarded(int chapterId, int progress) const {
    return Prefs().GetInt(RewardKey(chapterId), NOTHING_REWARDED) == progress;
}

void EventDataController::SetRestaurantRewarded(int chapterId, int progress) {
    Prefs().SetInt(RewardKey(chapterId), progress);
}

LevelDataPtr EventDataController::FindLevel(int chapter, int levelId) const {
    return LevelDataController::GetEventLevelData(chapter, levelId);
}

// With no stamp stored, `now` stands in, so the first run stores it and resets nothing. Afterwards
// the stamp moves by whole weeks, which keeps the weekly boundary in place: 1,500,000 seconds
// elapsed is 2.48 weeks, so it moves by 2 * 604,800. A clock set back behind the stamp also counts
// as another week.
void EventDataController::CheckWeek(std::string_view stampKey) {
    const auto now = static_cast<float>(WallClock::Now());
    const float stamp = Prefs().GetFloat(stampKey, now);
    const float elapsed = now - stamp;
    const bool isAnotherWeek = elapsed > SECONDS_PER_WEEK || elapsed < 0;

    const float weeks = isAnotherWeek ? std::trunc(elapsed / SECONDS_PER_WEEK) : 0;
    Prefs().SetFloat(stampKey, stamp + weeks * SECONDS_PER_WEEK);
    if (isAnotherWeek) ResetData();
}

}  // namespace sizzlyn
