#include <algorithm>
#include <charconv>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/backend/Board.h"
#include "services/backend/RouteGroups.h"

namespace sizzlyn {
namespace {

using Call = BackEnd::Call;
using Json = nlohmann::json;
using Standings = std::vector<Board::Entry>;

constexpr std::string_view TIMELINE = "timeline";
constexpr std::string_view PROGRESS = "progress";
constexpr std::string_view SEASON = "season";
constexpr std::size_t ROW_LIMIT = 50;
constexpr std::int64_t TICKS_PER_DAY = DateTime::TICKS_PER_SECOND * 24 * 60 * 60;

/// One of the seed's events. It runs in rounds of so many days, back to back, and a round's reward can be claimed
/// until the next round ends.
struct Event {
    const Call& call;
    const Json& seed;

    std::int64_t RoundLength() const { return seed.at("days").get<std::int64_t>() * TICKS_PER_DAY; }
    std::int64_t Round() const { return call.now.ticks / RoundLength(); }
    Board Running() const { return {call, seed.at("id"), Round()}; }
    Board Finished() const { return {call, seed.at("id"), Round() - 1}; }

    Json Describe() const {
        Json record = seed;
        record.erase("days");
        record["rewards"] = Json::array();
        for (const Json& prize : seed.at("rewards")) {
            const std::string range = fmt::format("{}|{}", prize.at("from").get<int>(), prize.at("to").get<int>());
            record["rewards"].push_back({{"topRange", range}, {"reward", prize.at("reward").dump()}});
        }
        record["endTime"] = (Round() + 1) * RoundLength();
        record["endClaimTime"] = (Round() + 2) * RoundLength();
        return record;
    }

    std::string RewardFor(int rank) const {
        for (const Json& prize : seed.at("rewards")) {
            if (prize.at("from") <= rank && rank <= prize.at("to")) return prize.at("reward").dump();
        }
        return "";
    }
};

std::string_view RequestedKind(const Call& call) {
    const std::string type = call.request.Parameter("rankingType");
    if (type != "1" && type != "2") throw ServiceError(HttpStatus::BAD_REQUEST, "No such ranking type");
    return type == "1" ? TIMELINE : PROGRESS;
}

std::vector<Event> EventsOf(const Call& call, std::string_view kind) {
    std::vector<Event> events;
    for (const Json& seed : call.seed.at("events").at(kind)) events.push_back({call, seed});
    return events;
}

Event FindEvent(const Call& call, std::string_view kind, const std::string& id) {
    for (const Event& event : EventsOf(call, kind)) {
        if (event.seed.at("id") == id) return event;
    }
    throw ServiceError(HttpStatus::NOT_FOUND, "No such event");
}

Board PermanentBoard(const Call& call) {
    return {call, "", 0};
}

/// From 1, or 0 for a caller who is not on the board.
int CallersRank(const Standings& standings) {
    const auto caller = std::ranges::find_if(standings, &Board::Entry::isCaller);
    return caller == standings.end() ? 0 : static_cast<int>(caller - standings.begin()) + 1;
}

std::string EventRow(const Board::Entry& entry) {
    return fmt::format("{}|{}|{}|{}{}", entry.userId, entry.name, entry.avatar, entry.score,
                       entry.isCaller ? "|me" : "");
}

std::string LeaderboardRow(const Board::Entry& entry) {
    return fmt::format("{}|{}|{}", entry.countryCode, entry.country, EventRow(entry));
}

Json TopRows(const Standings& standings, std::string (*format)(const Board::Entry&)) {
    Json rows = Json::array();
    for (const auto& entry : std::span(standings).first(std::min(standings.size(), ROW_LIMIT))) {
        rows.push_back(format(entry));
    }
    return rows;
}

enum class Scope { World, Country };

ServiceResponse AnswerLeaderboard(const Call& call, const Board& board, Scope scope) {
    const Board::Entry caller = board.EntryOf(call.player, 0);
    Standings standings = board.Standings();
    if (scope == Scope::Country) {
        std::erase_if(standings, [&](const Board::Entry& entry) { return entry.countryCode != caller.countryCode; });
    }
    const int rank = CallersRank(standings);
    return BackEnd::Answer({{"username", caller.name},
                            {"avatar", caller.avatar},
                            {"score", rank > 0 ? standings[rank - 1].score : 0},
                            {"rank", rank},
                            {"limit", ROW_LIMIT},
                            {"leaderboard", TopRows(standings, LeaderboardRow)}});
}

ServiceResponse AnswerEvents(const Call& call, std::string_view kind) {
    Json records = Json::array();
    for (const Event& event : EventsOf(call, kind)) records.push_back(event.Describe());
    return BackEnd::Answer(records);
}

std::int64_t ScoreFrom(const std::string& text) {
    std::int64_t score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (error != std::errc() || *end != '\0') throw ServiceError(HttpStatus::BAD_REQUEST, "A score is a whole number");
    return score;
}

ServiceResponse SubmitFromBody(const Call& call, std::string_view kind) {
    const Json body = call.Body();
    FindEvent(call, kind, body.at("eventId")).Running().Submit(ScoreFrom(body.at("score").dump()));
    return BackEnd::Done();
}

ServiceResponse GetRankingEvents(const Call& call) {
    if (RequestedKind(call) == TIMELINE) return AnswerEvents(call, TIMELINE);
    for (const Event& event : EventsOf(call, PROGRESS)) {
        if (event.seed.at("triggerPoint") == call.request.Parameter("triggerPoint")) {
            return BackEnd::Answer(event.Describe());
        }
    }
    return ServiceResponse::Text("");
}

ServiceResponse UpdateRankingScore(const Call& call) {
    return SubmitFromBody(call, RequestedKind(call));
}

ServiceResponse UpdateAndGetStandings(const Call& call) {
    const Board board = FindEvent(call, RequestedKind(call), call.request.Parameter("id")).Running();
    board.Submit(ScoreFrom(call.request.Parameter("score")));
    return BackEnd::Answer(TopRows(board.Standings(), EventRow));
}

ServiceResponse GetUnclaimedFinishes(const Call& call) {
    Json finishes = Json::array();
    for (const Event& event : EventsOf(call, RequestedKind(call))) {
        if (!event.Finished().CanClaim()) continue;
        const Standings standings = event.Finished().Standings();
        const int rank = CallersRank(standings);
        finishes.push_back({{"id", event.seed.at("id")},
                            {"top", rank},
                            {"reward", event.RewardFor(rank)},
                            {"milestones", event.seed.at("milestones")},
                            {"topPlayerRawDatas", TopRows(standings, EventRow)}});
    }
    return BackEnd::Answer(finishes);
}

ServiceResponse ClaimReward(const Call& call) {
    return BackEnd::Done(FindEvent(call, RequestedKind(call), call.request.Parameter("id")).Finished().Claim());
}

ServiceResponse GetSeasons(const Call& call) {
    return AnswerEvents(call, SEASON);
}

ServiceResponse GetSeasonBoard(const Call& call) {
    return AnswerLeaderboard(call, FindEvent(call, SEASON, call.request.Parameter("eventId")).Running(), Scope::World);
}

ServiceResponse UpdateSeasonScore(const Call& call) {
    return SubmitFromBody(call, SEASON);
}

ServiceResponse GetGlobalBoard(const Call& call) {
    return AnswerLeaderboard(call, PermanentBoard(call), Scope::World);
}

ServiceResponse GetCountryBoard(const Call& call) {
    return AnswerLeaderboard(call, PermanentBoard(call), Scope::Country);
}

ServiceResponse UpdatePermanentScore(const Call& call) {
    PermanentBoard(call).Submit(ScoreFrom(call.Body().at("score").dump()));
    return BackEnd::Done();
}

}  // namespace

void AddRankingRoutes(BackEnd& backEnd) {
    backEnd.CreateTable(
        "CREATE TABLE IF NOT EXISTS scores (board TEXT, round INTEGER, player TEXT, score INTEGER, "
        "claimed INTEGER DEFAULT 0, PRIMARY KEY (board, round, player))");

    backEnd.Add("GET", "/api/sdk/ranking/events", GetRankingEvents);
    backEnd.Add("POST", "/api/sdk/ranking/updatescore", UpdateRankingScore);
    backEnd.Add("POST", "/api/sdk/ranking/leaderboard/{id}", UpdateAndGetStandings);
    backEnd.Add("GET", "/api/sdk/ranking/finishes", GetUnclaimedFinishes);
    backEnd.Add("GET", "/api/sdk/ranking/claim/{id}", ClaimReward);
    backEnd.Add("GET", "/api/leaderboardseason/events", GetSeasons);
    backEnd.Add("GET", "/api/leaderboardseason/leaderboard", GetSeasonBoard);
    backEnd.Add("POST", "/api/leaderboardseason/update", UpdateSeasonScore);
    backEnd.Add("GET", "/api/leaderboard/global", GetGlobalBoard);
    backEnd.Add("GET", "/api/leaderboard/country", GetCountryBoard);
    backEnd.Add("POST", "/api/leaderboard/update", UpdatePermanentScore);
}

}  // namespace sizzlyn
