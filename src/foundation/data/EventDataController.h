#pragma once

#include <string_view>

#include "engine/scene/Singleton.h"
#include "foundation/data/RestaurantProgress.h"

namespace sizzlyn {

/// The event restaurants and the player's progress in them, kept apart from the main save and wiped once a week.
/// Setting a level state or an upgrade level writes the file at once. The player's tier does not count here.
class EventDataController final : public Component, public Singleton<EventDataController>, public RestaurantProgress {
public:
    static constexpr std::string_view FILE_NAME = "event_data.dat";
    /// Float preferences: the start of the present week of the first and the second event, in wall seconds.
    static constexpr std::string_view EVENT_TIME_STAMP = "event_time_stamp";
    static constexpr std::string_view EVENT_TIME_STAMP_2 = "event_time_stamp_2";
    static constexpr int SECONDS_PER_WEEK = 604'800;

    EventDataController();

    /// Runs at start, and again with the main save, by when the remote tables have arrived.
    void LoadData();
    /// Wipes both restaurants' progress and reward marks.
    void ResetData();
    /// False when the write failed, which is logged.
    bool SaveData();

    /// Whether `progress` is the last group whose key box was opened; -1 before the first.
    bool HasRestaurantRewarded(int chapterId, int progress) const;
    void SetRestaurantRewarded(int chapterId, int progress);

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }
    void OnStart() override;
    void OnAppQuit() override { SaveData(); }

    LevelDataPtr FindLevel(int chapter, int levelId) const override;
    void OnProgressSet() override { SaveData(); }

    void CheckWeek(std::string_view stampKey);
};

}  // namespace sizzlyn
