/*
 * Sends the requests of the four competitions and converts their answers for the callbacks. The
 * public functions mostly pick a path and hand over to a few shared helpers: `GetList` for arrays,
 * `GetBoard` for a single leaderboard, and `Ask` for requests answered by yes or no. Lists and
 * boards arrive as text, are read into raw records and are unpacked before the caller sees them.
 * Progress and timeline events share their paths and differ by the `rankingType` in the query,
 * whereas seasons and permanent boards have paths of their own.
 */
#include "sdk/ranking/Rankings.h"

#include "engine/text/NumberFormat.h"
#include "sdk/base/Notify.h"
#include "sdk/net/KroApi.h"

namespace sizzlyn {
namespace {

using KroApi::GAME;
using KroApi::Path;

// These numbers go to the back end as `rankingType`, so they are part of the protocol and can't be
// renumbered here alone.
constexpr int TIMELINE = 1;
constexpr int PROGRESS = 2;

// Request body for the permanent boards, which have no event id to send along.
struct ScoreUpdateData {
    std::int64_t score = 0;

    void ListFields(Fields& field) { field("score", score); }
};

// Callers name `Raw`, while `Unpacked` is deduced from the callback. The callback must therefore
// already be a `std::function`, as a bare lambda would not deduce, and `Unpacked` needs a `From`
// that accepts a `Raw`.
template <class Raw, class Unpacked>
void GetList(const KroApi::Request& request, std::function<void(const std::vector<Unpacked>&)> onComplete,
             ErrorCallback onError) {
    auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
        if (const auto raws = KroApi::TryRead(JsonHelper::ArrayFromJson<Raw>, text)) {
            Notify(onComplete, UnpackAll<Unpacked>(*raws));
        }
    };
    KroApi::SendForText(request, std::move(onText), std::move(onError));
}

// Like `GetList`, but the text holds one record whose rows are unpacked by
// `LeaderboardInfo::From`. The path is taken by value so that it can be moved into the request.
void GetBoard(std::string path, LeaderboardCallback onComplete, ErrorCallback onError) {
    auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
        if (const auto raw = KroApi::TryRead(JsonHelper::RecordFromJson<LeaderboardInfoRaw>, text)) {
            Notify(onComplete, LeaderboardInfo::From(*raw));
        }
    };
    KroApi::SendForText({GAME, std::move(path)}, std::move(onText), std::move(onError));
}

// Success means that the body is exactly "1". Other texts, such as "true" or "1" followed by a
// line break, count as declined.
void Ask(const KroApi::Request& request, std::function<void()> onSuccess, ErrorCallback onError) {
    const auto isExactlyOne = [](const std::string& text) { return text == "1"; };
    KroApi::SendForYes(request, isExactlyOne, std::move(onSuccess), std::move(onError));
}

void GetFinishes(int rankingType, FinishedEventsCallback onComplete, ErrorCallback onError) {
    GetList<EventFinishedRawData>({GAME, Path("/api/sdk/ranking/finishes?rankingType={}", rankingType)},
                                  std::move(onComplete), std::move(onError));
}

// The event goes into the path and the type into the query: event "e5" of type 1 asks for
// "/api/sdk/ranking/claim/e5?rankingType=1".
void Claim(int rankingType, std::string_view eventId, std::function<void()> onSuccess, ErrorCallback onError) {
    Ask({GAME, Path("/api/sdk/ranking/claim/{}?rankingType={}", eventId, rankingType)}, std::move(onSuccess),
        std::move(onError));
}

}  // namespace

// No callback is passed on, so the caller learns neither of a dropped score nor of a failed
// request.
void KroEventProgress::UpdateScore(std::string_view eventId, int score) {
    KroClient* client = KroClient::GetInstance();
    if (!client || !client->IsAllowSendScore()) return;
    KroApi::SendForText(KroApi::Post(GAME, Path("/api/sdk/ranking/updatescore?rankingType={}", PROGRESS),
                                     EventScoreUpdateData{std::string(eventId), score}));
    // Restarts the wait only when a score was handed over; a dropped one returned earlier and
    // doesn't prolong it. The outcome isn't looked at, so a failed request uses up the interval
    // too.
    client->ResetTimeSendScore();
}

void KroEventProgress::GetEventData(std::string_view triggerPoint, std::function<void(const EventData&)> onEventExist,
                                    ErrorCallback errorCallback) {
    auto onAnswer = [onEventExist = std::move(onEventExist)](const std::optional<EventRawData>& raw) {
        // An answer without an event runs neither callback, so a caller must not wait for one of
        // them to go on.
        if (raw) Notify(onEventExist, EventData::From(*raw));
    };
    KroApi::Send<EventRawData>(
        {GAME, Path("/api/sdk/ranking/events?rankingType={}&triggerPoint={}", PROGRESS, triggerPoint)},
        std::move(onAnswer), std::move(errorCallback));
}

void KroEventProgress::GetFinishEvents(FinishedEventsCallback onComplete, ErrorCallback errorCallback) {
    GetFinishes(PROGRESS, std::move(onComplete), std::move(errorCallback));
}

void KroEventProgress::ClaimReward(std::string_view eventId, std::function<void()> onSuccess,
                                   ErrorCallback errorCallback) {
    Claim(PROGRESS, eventId, std::move(onSuccess), std::move(errorCallback));
}

void KroEventTimeline::GetActiveEventsData(double ratingPoint, EventsCallback onComplete, ErrorCallback errorCallback) {
    GetList<EventRawData>(
        {GAME, Path("/api/sdk/ranking/events?rankingType={}&ratingPoint={}", TIMELINE, FormatNumber(ratingPoint))},
        std::move(onComplete), std::move(errorCallback));
}

void KroEventTimeline::GetFinishEvents(FinishedEventsCallback onComplete, ErrorCallback errorCallback) {
    GetFinishes(TIMELINE, std::move(onComplete), std::move(errorCallback));
}

void KroEventTimeline::UpdateScoreAndGetLeaderBoard(std::string_view eventId, int score,
                                                    std::function<void(const std::vector<UserData>&)> onComplete,
                                                    ErrorCallback errorCallback) {
    // One request both reports the score and fetches the standings. The score travels in the
    // query, so this POST is given no body. Each array element is a packed string, which
    // `UserData::From` splits.
    GetList<std::string>(
        {GAME, Path("/api/sdk/ranking/leaderboard/{}?score={}&rankingType={}", eventId, score, TIMELINE), "POST"},
        std::move(onComplete), std::move(errorCallback));
}

void KroEventTimeline::ClaimReward(std::string_view eventId, std::function<void()> onSuccess,
                                   ErrorCallback errorCallback) {
    Claim(TIMELINE, eventId, std::move(onSuccess), std::move(errorCallback));
}

void KroLeaderboadSeason::GetActiveEventsData(EventsCallback onComplete, ErrorCallback errorCallback) {
    // Seasons send no `rankingType`, but their events come in the same raw form as timeline
    // events.
    GetList<EventRawData>({GAME, "/api/leaderboardseason/events"}, std::move(onComplete), std::move(errorCallback));
}

void KroLeaderboadSeason::GetLeaderBoard(std::string_view eventId, LeaderboardCallback onComplete,
                                         ErrorCallback errorCallback) {
    GetBoard(Path("/api/leaderboardseason/leaderboard?eventId={}", eventId), std::move(onComplete),
             std::move(errorCallback));
}

void KroLeaderboadSeason::UpdateScore(std::string_view eventId, std::int64_t score, std::function<void()> onComplete,
                                      ErrorCallback errorCallback) {
    // The event id goes into the body here, unlike in `GetLeaderBoard`, which puts it into the
    // query.
    Ask(KroApi::Post(GAME, "/api/leaderboardseason/update", EventScoreUpdateData{std::string(eventId), score}),
        std::move(onComplete), std::move(errorCallback));
}

void KroLeaderboard::GetLeaderBoardGlobal(LeaderboardCallback onComplete, ErrorCallback errorCallback) {
    GetBoard("/api/leaderboard/global", std::move(onComplete), std::move(errorCallback));
}

void KroLeaderboard::GetLeaderBoardInCountry(LeaderboardCallback onComplete, ErrorCallback errorCallback) {
    GetBoard("/api/leaderboard/country", std::move(onComplete), std::move(errorCallback));
}

void KroLeaderboard::UpdateScore(std::int64_t score, std::function<void()> onComplete, ErrorCallback errorCallback) {
    // Goes through `Ask`, so `onComplete` runs only when the score was accepted, not merely when
    // an answer came.
    Ask(KroApi::Post(GAME, "/api/leaderboard/update", ScoreUpdateData{score}), std::move(onComplete),
        std::move(errorCallback));
}

}  // namespace sizzlyn
