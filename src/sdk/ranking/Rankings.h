#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "sdk/net/RequestInfo.h"
#include "sdk/ranking/RankingRecords.h"

/// The back end's four kinds of competition. An answer that cannot be read reaches neither callback; a score or claim
/// that the back end declines is an error with status 200 and no message.
namespace sizzlyn {

using EventsCallback = std::function<void(const std::vector<EventData>&)>;
using FinishedEventsCallback = std::function<void(const std::vector<EventFinishedData>&)>;
using LeaderboardCallback = std::function<void(const LeaderboardInfo&)>;

/// Events that open when the player reaches a trigger point.
namespace KroEventProgress {

/// Dropped when the last score left less than `Constants::DelayTimeSendScore` ago: offer the newest one again later.
void UpdateScore(std::string_view eventId, int score);
void GetEventData(std::string_view triggerPoint, std::function<void(const EventData&)> onEventExist,
                  ErrorCallback errorCallback = {});
void GetFinishEvents(FinishedEventsCallback onComplete, ErrorCallback errorCallback = {});
void ClaimReward(std::string_view eventId, std::function<void()> onSuccess, ErrorCallback errorCallback = {});

}  // namespace KroEventProgress

/// Events that run for a period, among players of a like rating.
namespace KroEventTimeline {

void GetActiveEventsData(double ratingPoint, EventsCallback onComplete, ErrorCallback errorCallback = {});
void GetFinishEvents(FinishedEventsCallback onComplete, ErrorCallback errorCallback = {});
void UpdateScoreAndGetLeaderBoard(std::string_view eventId, int score,
                                  std::function<void(const std::vector<UserData>&)> onComplete,
                                  ErrorCallback errorCallback = {});
void ClaimReward(std::string_view eventId, std::function<void()> onSuccess, ErrorCallback errorCallback = {});

}  // namespace KroEventTimeline

/// Leaderboards that last a season.
namespace KroLeaderboadSeason {

void GetActiveEventsData(EventsCallback onComplete, ErrorCallback errorCallback = {});
void GetLeaderBoard(std::string_view eventId, LeaderboardCallback onComplete, ErrorCallback errorCallback = {});
void UpdateScore(std::string_view eventId, std::int64_t score, std::function<void()> onComplete,
                 ErrorCallback errorCallback = {});

}  // namespace KroLeaderboadSeason

/// The permanent leaderboards.
namespace KroLeaderboard {

void GetLeaderBoardGlobal(LeaderboardCallback onComplete, ErrorCallback errorCallback = {});
void GetLeaderBoardInCountry(LeaderboardCallback onComplete, ErrorCallback errorCallback = {});
void UpdateScore(std::int64_t score, std::function<void()> onComplete, ErrorCallback errorCallback = {});

}  // namespace KroLeaderboard
}  // namespace sizzlyn
