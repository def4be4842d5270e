/*
 * Specialises the keyed stopwatches of `KroDuration` into three trackers, for levels, tasks and
 * play time, each with its own file and key mode. Static helpers turn the caller's level or task
 * into a key and pass it to the one instance that the engine holds as a service. The files must
 * differ, because a save writes the whole file anew.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "sdk/analytics/KroDuration.h"

namespace sizzlyn {

/// How long the player has been at the current level.
class KroLevelDuration final : public KroDuration {
public:
    // With a single key, starting level 8 drops the time of level 7.
    KroLevelDuration() : KroDuration("kro_level_duration.dat", KroDurationMode::SingleKey) {}

    static KroDuration& GetInstance() { return Engine::Get().Service<KroLevelDuration>(); }
    static void StartLevel(int level) { GetInstance().StartKey(std::to_string(level)); }
    static int GetLevelDuration(int level) { return GetInstance().GetDuration(std::to_string(level)); }
    static void RemoveLevel(int level) { GetInstance().RemoveKey(std::to_string(level)); }
};

/// How long each open task has been open.
class KroTaskQuestDuration final : public KroDuration {
public:
    KroTaskQuestDuration() : KroDuration("kro_task_duration.dat", KroDurationMode::MultipleKey) {}

    static KroDuration& GetInstance() { return Engine::Get().Service<KroTaskQuestDuration>(); }
    static void StartTask(std::string_view taskname) { GetInstance().StartKey(taskname); }
    static int GetTaskDuration(std::string_view taskname) { return GetInstance().GetDuration(taskname); }
    static void RemoveTask(std::string_view taskname) { GetInstance().RemoveKey(taskname); }
};

/// How long the game has been played since the last login.
class KroTimePlay final : public KroDuration {
public:
    KroTimePlay() : KroDuration("kro_time_play.dat", KroDurationMode::SingleKey) {}

    static KroDuration& GetInstance() { return Engine::Get().Service<KroTimePlay>(); }
    static void StartTimer() { GetInstance().StartKey(KEY); }
    // `GetInstance` returns the base type, so this call finds the keyed `GetDuration` of
    // `KroDuration` rather than this static one, which would hide it.
    static int GetDuration() { return GetInstance().GetDuration(KEY); }
    static void Restart() { StartTimer(); }

private:
    static constexpr std::string_view KEY = "time_play";
};

// The client pauses and stops the trackers through this list, but loads them one by one in
// `KroClient::OnStart`. A new tracker has to be added in both places, or its times are not kept.
inline std::array<KroDuration*, 3> AllDurationTrackers() {
    return {&KroLevelDuration::GetInstance(), &KroTaskQuestDuration::GetInstance(), &KroTimePlay::GetInstance()};
}

}  // namespace sizzlyn
