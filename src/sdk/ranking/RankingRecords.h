#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Fields.h"

/// Ranking events and their standings. The `Raw` records are as the back end sends them, with several values packed
/// into one text; each has a twin with those unpacked.
namespace sizzlyn {

struct RewardTopRawData {
    std::string topRange;  ///< "1|3"
    std::string reward;

    void ListFields(Fields& field);
};

struct RewardTopData {
    int fromTop = 0;
    int toTop = 0;
    std::string reward;

    static RewardTopData From(const RewardTopRawData& raw);
    void ListFields(Fields& field);
};

/// What every kind of event has. The meaning of each value is the back end's.
struct EventTerms {
    std::string id;
    std::string scoreType;
    std::string triggerPoint;  ///< Progress events only.
    int eventType = 0;
    std::int64_t endTime = 0;
    std::int64_t endClaimTime = 0;
    std::string milestones;  ///< Not in seasons.

    void ListFields(Fields& field);
};

struct EventRawData : EventTerms {
    std::vector<RewardTopRawData> rewards;

    void ListFields(Fields& field);
};

struct EventData : EventTerms {
    std::vector<RewardTopData> rewards;

    static EventData From(const EventRawData& raw);
    void ListFields(Fields& field);
};

struct UserData {
    std::string userId;
    std::string userName;
    std::string avatar;
    int score = 0;
    bool isSelf = false;

    /// Reads "userId|userName|avatar|score". A further field marks the caller's own row.
    static UserData From(std::string_view row);
    void ListFields(Fields& field);
};

/// How the player did in an event that is over.
struct EventOutcome {
    std::string id;
    int top = 0;
    std::string reward;
    std::string milestones;

    void ListFields(Fields& field);
};

struct EventFinishedRawData : EventOutcome {
    std::vector<std::string> topPlayerRawDatas;

    void ListFields(Fields& field);
};

struct EventFinishedData : EventOutcome {
    std::vector<UserData> topPlayerDatas;

    static EventFinishedData From(const EventFinishedRawData& raw);
    void ListFields(Fields& field);
};

struct EventScoreUpdateData {
    std::string eventId;
    std::int64_t score = 0;

    void ListFields(Fields& field);
};

struct LeaderboardItem {
    std::string countryCode;
    std::string country;
    std::string userId;
    std::string userName;
    std::string avatar;
    std::int64_t score = 0;
    bool isSelf = false;

    /// Reads "countryCode|country|userId|userName|avatar|score". A further field marks the caller's own row.
    static LeaderboardItem From(std::string_view row);
};

/// The caller's own place on a leaderboard, and how many rows the board holds.
struct LeaderboardStanding {
    std::string username;
    std::string avatar;
    std::int64_t score = 0;
    int rank = 0;
    int limit = 0;
};

struct LeaderboardInfoRaw : LeaderboardStanding {
    std::vector<std::string> leaderboard;

    void ListFields(Fields& field);
};

struct LeaderboardInfo : LeaderboardStanding {
    std::vector<LeaderboardItem> leaderboard;

    static LeaderboardInfo From(const LeaderboardInfoRaw& raw);
};

template <class Unpacked, class Raw>
std::vector<Unpacked> UnpackAll(const std::vector<Raw>& raws) {
    std::vector<Unpacked> unpacked;
    unpacked.reserve(raws.size());
    for (const Raw& raw : raws) unpacked.push_back(Unpacked::From(raw));
    return unpacked;
}

}  // namespace sizzlyn
