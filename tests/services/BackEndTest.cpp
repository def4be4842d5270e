/*
 * Runs the local services behind a real HTTP client and checks what they answer, store and refuse.
 * The fixture starts them on a temporary folder with a simulated clock, and tests reach them
 * through Send or its short forms Get, Post and GetJson. LogIn keeps the token it receives, so
 * later requests act for the player who logged in last. Restart brings up new services on the same
 * folder, which is how tests tell what was stored from what was merely held in memory.
 */
#include <future>
#include <optional>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/headless/SimulatedClock.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/Assets.h"
#include "services/LocalServices.h"
#include "services/backend/RouteGroups.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

constexpr double DAY = 24 * 60 * 60;

class BackEndThreaded : public testing::Test {
protected:
    BackEndThreaded() { Restart(); }

    // The folder and the clock stay as they are, so players, tokens and used codes must be found
    // again in the stored data. Send reads the address anew for each request, so a changed port
    // does no harm.
    void Restart() {
        services.reset();
        services.emplace(clock, ServicesOptions{.dataDir = folder.Path()});
    }

    // Turns the asynchronous client into a plain call. The callback refers to the local promise,
    // so the wait for an idle client must come before the return. The token is sent even while
    // empty, which the services treat as no login.
    HttpResponse Send(const std::string& method, const std::string& path, const std::string& body = "") {
        std::promise<HttpResponse> answer;
        http->Send({.method = method,
                    .url = services->Url() + path,
                    .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
                    .body = body,
                    // A batch of thousands of events takes seconds under the thread sanitizer.
                    .timeoutSeconds = 30},
                   [&](HttpResponse response) { answer.set_value(std::move(response)); });
        http->WaitUntilIdle(30);
        return answer.get_future().get();
    }

    std::string Get(const std::string& path) { return Send("GET", path).body; }
    std::string Post(const std::string& path, const std::string& body = "") { return Send("POST", path, body).body; }
    Json GetJson(const std::string& path) { return Json::parse(Get(path)); }

    /// Answers the player's id.
    std::string LogIn(const std::string& device) {
        // Besides answering the id, this replaces the token, so a test that needs the earlier one
        // must use or copy it first. A refused login lacks the fields, and reading them with at
        // then throws.
        const Json answer = Json::parse(Post("/api/auth/login", Json{{"appId", "app"}, {"deviceId", device}}.dump()));
        token = answer.at("accessToken");
        return answer.at("userId");
    }

    int Port() const { return std::stoi(services->Url().substr(services->Url().rfind(':') + 1)); }

    // The order matters: the services refer to the clock and keep files in the folder, so both are
    // declared earlier and outlive them. Restart runs in the constructor's body, when all of these
    // members exist.
    ErrorLog errors;
    TempDir folder;
    SimulatedClock clock{DateTime::FromCalendar(2027, 3, 1, 9)};
    std::optional<LocalServices> services;
    std::unique_ptr<IHttp> http = MakeCurlHttp();
    std::string token;
};

TEST_F(BackEndThreaded, AcceptsOnlyTokensThatItIssuedAndStoresNone) {
    EXPECT_EQ(Send("GET", "/api/time/utctime").status, 401);
    token = "' OR 1=1 --";
    EXPECT_EQ(Send("GET", "/api/time/utctime").status, 401);

    const std::string player = LogIn("a");
    Restart();
    EXPECT_EQ(Get("/api/time/utctime"), std::to_string(clock.UtcNow().ticks));
    // The old token has just been accepted after a restart, yet its text is in none of the files.
    // The search comes before the next LogIn, which would overwrite the token being looked for.
    for (const auto& file : Files::List(folder.Path())) EXPECT_THAT(*Files::Read(file), Not(HasSubstr(token)));
    EXPECT_EQ(LogIn("a"), player);
    EXPECT_NE(LogIn("b"), player);
}

TEST_F(BackEndThreaded, RefusesWhatItCannotRead) {
    LogIn("a");
    // Well-formed JSON, but nested 100,000 levels deep. It has to be refused like any unreadable
    // body instead of using up the stack of a recursive reader.
    const std::string deep = "{\"data\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Among these, 1e99 is a valid JSON number but no possible integer score, and an array is
    // readable but not the object that the properties need.
    const std::pair<std::string, std::string> cases[] = {
        {"/api/auth/login", "garbage"},
        {"/api/auth/login", R"({"appId":"","deviceId":"a"})"},
        {"/api/user/set", "[1]"},
        {"/api/user/set", deep},
        {"/api/leaderboard/update", R"({"score":1e99})"},
        {"/api/sdk/ranking/leaderboard/lunch_rush?score=x&rankingType=1", ""},
    };
    for (const auto& [path, body] : cases) EXPECT_EQ(Send("POST", path, body).status, 400) << path;
    EXPECT_EQ(Send("GET", "/api/nothing").status, 404);
}

TEST_F(BackEndThreaded, AGiftCodeWorksOnceForAnyone) {
    LogIn("a");
    // The code matches in small letters and with a space after it. It is the same code as WELCOME
    // below, which is used up for a second player and after a restart.
    const Json granted = GetJson("/api/giftcode/sdk/check/welcome%20");
    EXPECT_EQ(granted["code"], 0);
    // The gift is a text holding JSON inside the JSON answer, so it is parsed a second time.
    EXPECT_EQ(Json::parse(granted["result"]["gift"].get<std::string>())["RubyAmount"], 100);

    Restart();
    LogIn("b");
    EXPECT_EQ(GetJson("/api/giftcode/sdk/check/WELCOME")["code"], 1);
    EXPECT_EQ(GetJson("/api/giftcode/sdk/check/a%2Fb")["result"]["message"], "This gift code does not exist.");
}

TEST_F(BackEndThreaded, KeepsTheNewestEventsAndNoPartOfABadBatch) {
    LogIn("a");
    Json batch;
    // The events are named 0 to the limit plus 6, seven more than are kept, so 0 to 6 must go and
    // 7 becomes the oldest.
    for (int i = 0; i < STORED_EVENT_LIMIT + 7; ++i)
        batch.push_back({{"eventName", std::to_string(i)}, {"parameters", {}}});
    EXPECT_EQ(Post("/api/analytic/log/eventbatch", batch.dump()), "1");
    // The first event is valid and the second is not. Had the first been stored, it would now be
    // the newest row and the check of the last name would fail.
    EXPECT_EQ(Send("POST", "/api/analytic/log/eventbatch", R"([{"eventName":"x","parameters":{}}, 5])").status, 400);

    const auto stored = Database(folder / "services.db").Query("SELECT name FROM player_events ORDER BY id");
    ASSERT_EQ(stored.size(), STORED_EVENT_LIMIT);
    EXPECT_EQ(stored.front().Integer(0), 7);
    EXPECT_EQ(stored.back().Integer(0), STORED_EVENT_LIMIT + 6);
}

TEST_F(BackEndThreaded, EachPlayerHasAMailboxOfTheirOwn) {
    LogIn("a");
    // The mail for level 7 does not exist until it is activated, so it cannot be read yet.
    EXPECT_EQ(Get("/api/mail/read/level7"), "0");
    EXPECT_EQ(Get("/api/mail/activated/level7"), "1");
    // Activating again succeeds but adds nothing: the count is 4, the three mails that each player
    // has plus this one.
    EXPECT_EQ(Get("/api/mail/activated/level7"), "1");
    EXPECT_EQ(Get("/api/mail/count/all"), "4");
    EXPECT_EQ(Get("/api/mail/read/welcome"), "1");
    // Input is taken just by a mail that asks for it, and once: the survey accepts x and then
    // refuses y.
    EXPECT_EQ(Get("/api/mail/processInput/welcome?inputValue=x"), "0");
    EXPECT_EQ(Get("/api/mail/processInput/survey?inputValue=x"), "1");
    EXPECT_EQ(Get("/api/mail/processInput/survey?inputValue=y"), "0");
    EXPECT_THAT(Get("/api/mail/all?lang=fr"), HasSubstr(R"("read":true,"title":"Bienvenue)"));

    LogIn("b");
    EXPECT_EQ(Get("/api/mail/count/all"), "3");
    // An unknown language falls back to English. No "true" in the answer means that what the first
    // player read is not marked for the second.
    EXPECT_THAT(Get("/api/mail/all?lang=xx"), AllOf(HasSubstr("Welcome"), Not(HasSubstr("true"))));
}

TEST_F(BackEndThreaded, RanksBestScoresAmongTheRivals) {
    const std::string player = LogIn("a");
    // The bar separates the fields of a row on the board, so it is taken out of the name, and
    // "A|nn" appears as Ann.
    Post("/api/user/set", R"({"name":"A|nn"})");
    Post("/api/leaderboard/update", R"({"score":1300})");
    // A lower score leaves the best one standing, so the board still shows 1300.
    Post("/api/leaderboard/update", R"({"score":5})");

    const Json world = GetJson("/api/leaderboard/global");
    EXPECT_EQ(world["rank"], 3);
    // Rank 3 counts from one and is therefore the entry at index 2. The gap between name and score
    // is a picture that was never set.
    EXPECT_EQ(world["leaderboard"][2], "GB|United Kingdom|" + player + "|Ann||1300|me");
    EXPECT_EQ(GetJson("/api/leaderboard/country")["rank"], 1);
    // A player without a score in this event has rank 0.
    EXPECT_EQ(GetJson("/api/leaderboardseason/leaderboard?eventId=golden_ladle")["rank"], 0);
}

TEST_F(BackEndThreaded, ARewardIsClaimedOnceAfterItsRoundEnds) {
    const std::string finishes = "/api/sdk/ranking/finishes?rankingType=1";
    const std::string claim = "/api/sdk/ranking/claim/lunch_rush?rankingType=1";
    LogIn("a");
    Post("/api/sdk/ranking/leaderboard/lunch_rush?score=9000&rankingType=1");
    EXPECT_EQ(Get(finishes), "[]");
    // Claiming before the round is over is refused but does not use up the reward, as the claim a
    // day later shows.
    EXPECT_EQ(Get(claim), "0");

    clock.Advance(DAY);
    EXPECT_EQ(GetJson(finishes)[0]["reward"], R"({"RubyAmount":50})");
    EXPECT_EQ(Get(claim), "1");
    EXPECT_EQ(Get(claim), "0");
    EXPECT_EQ(Get(finishes), "[]");
}

TEST_F(BackEndThreaded, OffersAnUpdateToOlderVersionsOnly) {
    // Nobody is logged in: this question is answered without a token. An empty body is the answer
    // when there is nothing newer.
    EXPECT_THAT(Post("/api/app/getUpdate", R"({"version":"0.10.2"})"), HasSubstr("Update now"));
    EXPECT_EQ(Post("/api/app/getUpdate", R"({"version":"1.0.0"})"), "");
}

TEST_F(BackEndThreaded, ServesTheCampaignsCreativesAndNoOtherFile) {
    LogIn("a");
    const Json campaign = GetJson("/api/ads/request");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(campaign["ads"].empty());
    for (const Json& ad : campaign["ads"]) {
        const std::string name = ad["name"];
        EXPECT_EQ(ad["url"], services->Url() + "/creatives/" + name);
        // Compares with == inside EXPECT_TRUE so that a failure prints the name and not the bytes
        // of both files.
        EXPECT_TRUE(Get("/creatives/" + name) == Assets::Read("services/creatives/" + name)) << name;
    }
    // The encoded slash would lead out of the folder of creatives to a file beside it.
    EXPECT_EQ(Send("GET", "/creatives/..%2Fseed.json").status, 404);
}

TEST_F(BackEndThreaded, SetsADamagedDatabaseAside) {
    // The services are stopped before their file is overwritten, so that they do not hold it open
    // meanwhile. The new content is no database at all, and the restart has to begin with an empty
    // one.
    services.reset();
    Files::Write(folder / "services.db", std::string(4096, 'x'));
    Restart();
    errors.Expect("Setting aside");
    EXPECT_FALSE(LogIn("a").empty());
}

TEST_F(BackEndThreaded, ATakenPortIsAnError) {
    // The fixture's own services already listen on this port, so the constructor has to throw.
    EXPECT_THROW(LocalServices(clock, {.port = Port()}), std::runtime_error);
}

TEST_F(BackEndThreaded, StoppingCutsASilentConnection) {
    // This connection is opened and never sends a byte, so the server would wait for its request
    // until the read time-out.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(Port())), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    LogIn("a");

    // Stopping runs on another thread so that the wait can be bounded. Four seconds lie below the
    // time-out, so finishing in time means that the connection was cut and not waited out.
    auto stopped = std::async(std::launch::async, [this] { services.reset(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(4)), std::future_status::ready);  // The read time-out is 5 s.
    close(silent);
}

}  // namespace
}  // namespace sizzlyn
