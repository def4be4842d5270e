/*
 * Builds the named events of the analytics and hands them to the client's queue. The public
 * functions turn their arguments into parameters, mostly adding the player's group, subgroup and
 * type, and end in `LogEvent`, which stamps the event and queues it. Two overloads without a
 * duration take it from the stopwatches in `DurationTrackers.h`, which they also start and stop.
 */
#include "sdk/analytics/KroAnalytics.h"

#include <array>

#include "platform/base/Log.h"
#include "sdk/analytics/DurationTrackers.h"
#include "sdk/base/Text.h"
#include "sdk/client/KroClient.h"

namespace sizzlyn::KroAnalytics {
namespace {

// The names stand in the order of the enumerators' values, so a new status needs its name at the
// same position. `at` throws `std::out_of_range` for a value beyond them.
Text NameOf(LevelTrackingStatus status) {
    return std::array{"start", "win", "lose", "quit"}.at(static_cast<std::size_t>(status));
}

Text NameOf(TaskQuestStatus status) {
    return std::array{"start", "candone", "done"}.at(static_cast<std::size_t>(status));
}

Text NameOf(AdPlatform platform) {
    return platform == AdPlatform::Ironsource ? "Ironsource" : "Applovin";
}

/// Adds the three values by which most events say what kind of player they came from.
std::vector<Parameter> ForPlayer(std::vector<Parameter> parameters, Text group, Text subGroup, Text userType) {
    parameters.insert(parameters.end(), {{"group", group}, {"subGroup", subGroup}, {"userType", userType}});
    return parameters;
}

// Logs an error for a blank name, and the caller then sends nothing.
bool CheckTaskName(Text taskName) {
    if (!SdkText::IsBlank(taskName)) return true;
    Log::Error("taskName is null or empty!!");
    return false;
}

}  // namespace

// Without a client the call ends quietly, before any check. A blank event name drops the whole
// event, while an empty parameter name drops just that parameter.
void LogEvent(Text eventName, const std::vector<Parameter>& parameters) {
    const auto client = KroClient::GetInstance();
    if (!client) return;
    if (SdkText::IsBlank(eventName)) return Log::Error("eventName is null or empty!!");

    EventItem event(eventName);
    // The two stamps go in first and so lead the parameters. A caller's parameter of the same name
    // would replace the value but keep the place.
    event.AddParameter({"utcTime", client->GetUTCTimeInTicks()});
    event.AddParameter({"sdkVersion", KroClient::GetSDKVersion()});
    for (const Parameter& parameter : parameters) {
        if (parameter.name.empty()) {
            Log::Error("Parameter name is null or empty!!");
        } else {
            event.AddParameter(parameter);
        }
    }
    client->AddLogRequestToQueue(std::move(event));
}

// `ForPlayer` takes the subgroup before the user type, the reverse of this signature. All three
// are plain texts, so a mix-up would compile without a word.
void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
              Text subGroup) {
    LogEvent("level_log",
             ForPlayer({{"currentLevel", currentLevel}, {"levelStatus", NameOf(levelStatus)}, {"duration", duration}},
                       group, subGroup, userType));
}

// The stopwatch starts before it is read, so `start` reports 0, and it is removed after the
// reading, so the other statuses report the time since then. A level that was never started also
// reports 0.
void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType, Text subGroup) {
    if (levelStatus == LevelTrackingStatus::start) KroLevelDuration::StartLevel(currentLevel);
    LevelLog(currentLevel, levelStatus, KroLevelDuration::GetLevelDuration(currentLevel), group, userType, subGroup);
    if (levelStatus != LevelTrackingStatus::start) KroLevelDuration::RemoveLevel(currentLevel);
}

void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration, Text group,
                  Text userType, Text subGroup) {
    if (!CheckTaskName(taskName)) return;
    LogEvent("task_quest_log", ForPlayer({{"targetLevel", targetLevel},
                                          {"taskName", taskName},
                                          {"taskPriority", taskPriority},
                                          {"status", NameOf(status)},
                                          {"duration", duration}},
                                         group, subGroup, userType));
}

// The name is checked here as well as in the overload below, because a blank one must not reach
// the stopwatches. `candone` leaves the task running: with 40 s of game time up to `candone` and
// 60 s more up to `done`, the two events report 40 and 100.
void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group, Text userType,
                  Text subGroup) {
    if (!CheckTaskName(taskName)) return;
    if (status == TaskQuestStatus::start) KroTaskQuestDuration::StartTask(taskName);
    const int duration = KroTaskQuestDuration::GetTaskDuration(taskName);
    TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
    if (status == TaskQuestStatus::done) KroTaskQuestDuration::RemoveTask(taskName);
}

void AdImpressionLog(int targetLevel, Text adPlatform, Text adSource, Text adType, double value, Text group,
                     Text userType, Text subGroup) {
    LogEvent("ad_impression_log", ForPlayer({{"targetLevel", targetLevel},
                                             {"adPlatform", adPlatform},
                                             {"adSource", adSource},
                                             {"adType", adType},
                                             {"value", value}},
                                            group, subGroup, userType));
}

// Replaces the enumerator by its name and leaves the rest to the text overload.
void AdImpressionLog(int targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value, Text group,
                     Text userType, Text subGroup) {
    AdImpressionLog(targetLevel, NameOf(adPlatform), adSource, adType, value, group, userType, subGroup);
}

// Both enumerators travel as their numbers, so a click on a `videoReward` ad sends `adType` "2"
// and `actionType` "2". Renumbering them would change what is sent.
void AdsLog(int targetLevel, AdType adType, Text adWhere, Text group, Text userType, AdActionType actionType,
            Text subGroup) {
    std::vector<Parameter> parameters =
        ForPlayer({{"targetLevel", targetLevel}, {"adType", static_cast<int>(adType)}, {"adWhere", adWhere}}, group,
                  subGroup, userType);
    // Added after `ForPlayer`, which puts this parameter behind the three player values.
    parameters.emplace_back("actionType", static_cast<int>(actionType));
    LogEvent("ads_log", parameters);
}

void ResourceLog(int targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail, std::int64_t amount,
                 Text group, Text userType, Text subGroup) {
    LogEvent("resource_log", ForPlayer({{"targetLevel", targetLevel},
                                        {"flowType", static_cast<int>(flowType)},
                                        {"currency", currency},
                                        {"source", source},
                                        {"sourceDetail", sourceDetail},
                                        {"amount", amount}},
                                       group, subGroup, userType));
}

// Here the subgroup comes before the user type, unlike in the other functions of this group.
void FunnelLog(Text funnelName, int priority, Text actionName, Text group, Text subGroup, Text userType) {
    LogEvent("funnel_log", ForPlayer({{"funnelName", funnelName}, {"actionName", actionName}, {"priority", priority}},
                                     group, subGroup, userType));
}

// Has to run before the play time is restarted. A duration that rounds to 0, such as half a
// second, sends no event.
void TimePlayLog() {
    const int duration = KroTimePlay::GetDuration();
    if (duration > 0) LogEvent("time_play_log", {{"duration", duration}});
}

}  // namespace sizzlyn::KroAnalytics
