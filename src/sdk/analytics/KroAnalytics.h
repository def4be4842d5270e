#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/analytics/EventItem.h"

namespace sizzlyn {

enum class LevelTrackingStatus { start = 0, win = 1, lose = 2, quit = 3 };
enum class TaskQuestStatus { start = 0, candone = 1, done = 2 };
enum class AdType { interstitial = 1, videoReward = 2, banner = 3, interstitialReward = 4 };
enum class AdActionType { show = 1, click = 2, view = 3 };
enum class FlowType { earn = 1, spend = 2 };
enum class AdPlatform { Ironsource = 1, Applovin = 2 };

/// The events that the back end knows. They leave in batches; without a client, or offline, they are dropped.
namespace KroAnalytics {

using Text = std::string_view;

void LogEvent(Text eventName, const std::vector<Parameter>& parameters = {});

void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
              Text subGroup);
/// Times the level itself, from `start` to whichever status follows.
void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType, Text subGroup);

void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration, Text group,
                  Text userType, Text subGroup);
/// Times the task itself, from `start` to `done`.
void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group, Text userType,
                  Text subGroup);

void AdImpressionLog(int targetLevel, Text adPlatform, Text adSource, Text adType, double value, Text group,
                     Text userType, Text subGroup);
void AdImpressionLog(int targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value, Text group,
                     Text userType, Text subGroup);
void AdsLog(int targetLevel, AdType adType, Text adWhere, Text group, Text userType, AdActionType actionType,
            Text subGroup);

void ResourceLog(int targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail, std::int64_t amount,
                 Text group, Text userType, Text subGroup);
void FunnelLog(Text funnelName, int priority, Text actionName, Text group, Text subGroup, Text userType);
/// The game time since the previous login, when there is any.
void TimePlayLog();

}  // namespace KroAnalytics
}  // namespace sizzlyn
