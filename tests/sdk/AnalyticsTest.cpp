/*
 * Logs analytics events through the client and reads back what reached the loopback server, as
 * exact JSON texts or as lists of one parameter's values per batch. Events queue up until the
 * batch size is reached, ten unless a test changes it, and a pause sends the rest. Refused, silent
 * and late answers check that sending neither blocks the game nor floods the login. The last tests
 * follow the duration trackers from game time into their files and back. Simulated time passes in
 * Advance, so a test decides exactly how many seconds are counted.
 */
#include <chrono>
#include <regex>

#include "sdk/analytics/DurationTrackers.h"
#include "sdk/analytics/KroAnalytics.h"
#include "sdk/client/Constants.h"
#include "tests/sdk/SdkTest.h"

namespace sizzlyn {
namespace {

using namespace testing;
using namespace KroAnalytics;

class AnalyticsThreaded : public SdkTest {
protected:
    // Both ends are included, so LogNumbered(10, 17) logs eight events. The number is what
    // Sent("n") later uses to tell the events apart.
    static void LogNumbered(int from, int to) {
        for (int number = from; number <= to; ++number) LogEvent("e", {{"n", number}});
    }

    /// For each batch so far, the values of one parameter.
    std::vector<std::string> Sent(const std::string& parameter) {
        // Runs the frames in which batches already under way reach the server; without them a
        // batch could be missing from the list.
        Settle();
        // Matches quoted values, which is how numbers are sent too. Events with n 1 and 2 in one
        // batch and 3 in the next give "1 2" and "3"; a batch without the parameter still counts,
        // as an empty string.
        const std::regex pattern('"' + parameter + R"re(":"([^"]*)")re");
        std::vector<std::string> batches;
        for (const ServiceRequest& batch : Requests(BATCH)) {
            std::vector<std::string> values;
            for (std::sregex_iterator match(batch.body.begin(), batch.body.end(), pattern), end; match != end;
                 ++match) {
                values.push_back((*match)[1]);
            }
            batches.push_back(fmt::to_string(fmt::join(values, " ")));
        }
        return batches;
    }

    // No frame runs between the two calls, so whatever a pause sends has to leave within
    // SetPaused(true) itself.
    void PauseAndResume() {
        engine.SetPaused(true);
        engine.SetPaused(false);
    }
};

TEST_F(AnalyticsThreaded, EachTypedEventHasItsExactText) {
    Launch();
    // With a size of one, an event leaves by itself and needs no pause to flush it.
    Constants::SetLogBatchSize(1);
    const std::string who = R"("group":"g", "subGroup":"s", "userType":"u")";
    // Some arguments are picked for their text: 0.1 + 0.2 is not exactly 0.3 as a double but must
    // be sent as "0.3", and -5000000000 does not fit in 32 bits. FunnelLog takes the subgroup
    // before the user type, unlike the other calls here, yet the sent order stays the same.
    const std::tuple<void (*)(), const char*, std::string> cases[] = {
        {[] { LevelLog(12, LevelTrackingStatus::win, 95, "g", "u", "s"); }, "level_log",
         R"("currentLevel":"12", "levelStatus":"win", "duration":"95", )" + who},
        {[] { TaskQuestLog(3, "t", 2, TaskQuestStatus::candone, 40, "g", "u", "s"); }, "task_quest_log",
         R"("targetLevel":"3", "taskName":"t", "taskPriority":"2", "status":"candone", "duration":"40", )" + who},
        {[] { AdImpressionLog(3, AdPlatform::Applovin, "net", "v", 0.1 + 0.2, "g", "u", "s"); }, "ad_impression_log",
         R"("targetLevel":"3", "adPlatform":"Applovin", "adSource":"net", "adType":"v", "value":"0.3", )" + who},
        {[] { AdsLog(3, AdType::videoReward, "x2", "g", "u", AdActionType::view, "s"); }, "ads_log",
         R"("targetLevel":"3", "adType":"2", "adWhere":"x2", )" + who + R"(, "actionType":"3")"},
        {[] { ResourceLog(3, FlowType::spend, "gold", "a", "b", -5'000'000'000, "g", "u", "s"); }, "resource_log",
         R"("targetLevel":"3", "flowType":"2", "currency":"gold", "source":"a", "sourceDetail":"b", )"
         R"("amount":"-5000000000", )" +
             who},
        {[] { FunnelLog("f", 4, "a", "g", "s", "u"); }, "funnel_log",
         R"("funnelName":"f", "actionName":"a", "priority":"4", )" + who},
        {[] {
             LogEvent("own", {{"a", "1"}, {"b", "\"\\\b\t\n\f\r\x01\x1f/é"}, {"a", "2"}});
         },
         "own", R"("a":"2", "b":"\"\\\b\t\n\f\r\u0001\u001F/é")"},
    };
    for (const auto& [send, name, parameters] : cases) {
        // Forgets the login and the previous case, so that at(0) below is this case's batch.
        TakeRequests();
        send();
        Step();
        const ServiceRequest batch = Requests(BATCH).at(0);
        // The time stamp is compared to the tick, so no simulated time may pass between the login
        // and the event.
        EXPECT_EQ(
            batch.body,
            fmt::format(R"([ {{"eventName":"{}", "parameters":{{"utcTime":"{}", "sdkVersion":"1.1.4.0", {}}}}} ])",
                        name, SERVER_TIME, parameters));
        EXPECT_EQ(batch.BearerToken(), TOKEN);
        EXPECT_EQ(batch.Header("content-type"), "application/json");
    }
}

TEST_F(AnalyticsThreaded, OnlyFullBatchesLeaveUntilThePauseFlushesInOrder) {
    Launch();
    LogNumbered(1, 9);
    EXPECT_THAT(Sent("n"), IsEmpty());
    LogNumbered(10, 17);
    EXPECT_THAT(Sent("n"), ElementsAre("1 2 3 4 5 6 7 8 9 10"));
    EXPECT_THAT(TakeRequests().back().body, HasSubstr(R"("n":"1"}}, {"eventName")"));

    // The seven events still waiting, 11 to 17, are cut by the size in force at the flush: three,
    // three and one. The second pause finds nothing left and must not add an empty batch. Number
    // 18 comes after the last pause and is absent from the list, as quitting sends no batch.
    Constants::SetLogBatchSize(3);
    PauseAndResume();
    PauseAndResume();
    LogNumbered(18, 18);
    engine.Quit();
    EXPECT_THAT(Sent("n"), ElementsAre("11 12 13", "14 15 16", "17"));
}

TEST_F(AnalyticsThreaded, WhatCannotBeSentIsDropped) {
    // Spawned without Launch, which would run until the login is answered; the first ten events
    // must come before that.
    Spawn<KroCore>(Settings());
    LogNumbered(1, 10);  // Before the login.
    Settle();
    Simulated(platform).device.isOnline = false;
    LogNumbered(11, 12);
    Simulated(platform).device.isOnline = true;
    LogEvent("  ", {{"n", 13}});
    TaskQuestLog(1, " ", 1, TaskQuestStatus::start, "", "", "");
    // An empty parameter name costs the event just that parameter; n = 14 still goes out. The
    // blank names above cost the whole event.
    LogEvent("e", {{"", "lost"}, {"n", 14}});
    PauseAndResume();

    EXPECT_THAT(Sent("n"), ElementsAre("14"));
    // One batch that has no parameter with an empty name reads as a single empty string.
    EXPECT_THAT(Sent(""), ElementsAre(""));
    EXPECT_THAT(errors.Take(), ElementsAre("eventName is null or empty!!", "taskName is null or empty!!",
                                           "Parameter name is null or empty!!"));
}

TEST_F(AnalyticsThreaded, RefusedBatchesAskForOneLoginInFiveSeconds) {
    KroSettings settings = Settings();
    settings.logRuntime = true;
    KroCore& client = Launch(settings);
    Answer(BATCH, "", 401);
    // Makes twenty refused batches, and the ten events a second later one more. Together they may
    // cause one login beyond that of Launch, hence the two expected after 5.5 seconds.
    LogNumbered(1, 200);
    Advance(1);
    LogNumbered(1, 10);
    Advance(4.5);
    EXPECT_THAT(Requests(LOGIN), SizeIs(2));

    Answer(LOGIN, "", 500);
    LogNumbered(1, 10);
    Advance(1);
    EXPECT_THAT(Requests(LOGIN), SizeIs(Gt(5))) << "the poll is not bound by loginRetry";
    // A failed login after a refusal leaves the client logged in with what it had.
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_THAT(errors.Take(), Contains("Fail to login"));
}

TEST_F(AnalyticsThreaded, AnswersMayOutliveTheClient) {
    KroSettings settings = Settings();
    settings.logRuntime = true;
    KroCore& client = Launch(settings);
    Answer(BATCH, "", 401);
    // Fifty batches are under way when the client is destroyed. Their 401 answers find no client
    // and must not start a second login.
    LogNumbered(1, 500);
    client.DestroyObject();
    engine.Step(FRAME);
    Advance(1);
    EXPECT_THAT(Requests(BATCH), SizeIs(50));
    EXPECT_THAT(Requests(LOGIN), SizeIs(1));
}

TEST_F(AnalyticsThreaded, ASilentServerHoldsUpNeitherPauseNorQuit) {
    Launch();
    Answer(BATCH, "", SILENCE);
    LogNumbered(1, 9);
    // Lowered after logging, so that the nine events wait for the pause and then leave as nine
    // batches, none of which gets an answer.
    Constants::SetLogBatchSize(1);

    // Real time, as simulated time would not show a blocked thread.
    const auto start = std::chrono::steady_clock::now();
    PauseAndResume();
    engine.Quit();
    platform.http.reset();
    // Each batch could wait out its time-out; the window may stand still for a couple of seconds at most.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST_F(AnalyticsThreaded, ABrowsersBatchGoesThroughTheMainThread) {
    KroCore& client = Launch();
    Answer(BATCH, "", 600);
    // The item goes out as it is given, without the time and SDK version that LogEvent adds.
    client.SendEventBatchMainThread({EventItem("e")});
    Settle();
    EXPECT_EQ(Requests(BATCH).at(0).body, R"([ {"eventName":"e", "parameters":{}} ])");
    EXPECT_FALSE(client.IsLoggedIn());
}

TEST_F(AnalyticsThreaded, LevelsAndTasksAreTimedInGameTime) {
    Launch();
    const auto level = [](int number, LevelTrackingStatus status) { LevelLog(number, status, "", "", ""); };
    const auto task = [](const char* name, TaskQuestStatus status) { TaskQuestLog(1, name, 1, status, "", "", ""); };
    level(12, LevelTrackingStatus::start);
    task("a", TaskQuestStatus::start);
    Advance(4);
    level(13, LevelTrackingStatus::start);
    task("b", TaskQuestStatus::start);
    Advance(2);
    Time::SetScale(0);
    Advance(5);
    // Keeps all eleven events in one batch; at ten, the list below would be split in two.
    Constants::SetLogBatchSize(20);
    level(12, LevelTrackingStatus::win);
    level(13, LevelTrackingStatus::lose);
    level(13, LevelTrackingStatus::quit);
    task("a", TaskQuestStatus::candone);
    task("a", TaskQuestStatus::done);
    task("a", TaskQuestStatus::candone);
    task("b", TaskQuestStatus::done);
    PauseAndResume();
    // Level 12 wins with 0 because starting level 13 ended its timing, whereas tasks run side by
    // side. Level 13 has 4 to 6, so 2, and nothing is left for its quit. Task a gives 6 at
    // candone, which does not end it, 6 at done, and 0 afterwards. The five seconds at scale 0
    // count nowhere.
    EXPECT_THAT(Sent("duration"), ElementsAre("0 0 0 0 0 2 0 6 6 0 2"));
}

TEST_F(AnalyticsThreaded, TimesAreFoldedIntoTheirFilesAndRunOnFromThere) {
    Files::Write(dataDir / "kro_time_play.dat", R"({"time_play":1830.0})");
    // Both tasks run on from the file without being started again. Four seconds later a stands at
    // 24.4 and is written as 24.0, and z stays ahead of a.
    Files::Write(dataDir / "kro_task_duration.dat", R"({"z":10,"a":20.4})");
    Launch();
    KroLevelDuration::StartLevel(12);
    Advance(4);
    EXPECT_FALSE(Files::Exists(dataDir / "kro_level_duration.dat"));

    engine.SetPaused(true);
    EXPECT_EQ(Files::Read(dataDir / "kro_level_duration.dat"), R"({"12":4.0})");
    EXPECT_EQ(Files::Read(dataDir / "kro_task_duration.dat"), R"({"z":14.0,"a":24.0})");
    engine.SetPaused(false);
    Advance(2);
    engine.Quit();
    EXPECT_EQ(Files::Read(dataDir / "kro_level_duration.dat"), R"({"12":6.0})");
    // The stored 1830 seconds went out as an event, and counting began again from zero: 4 + 2 = 6.
    EXPECT_EQ(Files::Read(dataDir / "kro_time_play.dat"), R"({"time_play":6.0})");
    EXPECT_THAT(Sent("duration"), ElementsAre("1830"));
}

using DurationFile = EngineTest;

TEST_F(DurationFile, HalvesGoToTheEvenNeighbourAndABadFileStartsEmpty) {
    // Writes the file anew and uses a fresh tracker, so no time carries over from one text to the
    // next.
    const auto load = [this](std::string_view text) {
        Files::Write(dataDir / "times", text);
        KroDuration tracker("times", KroDurationMode::MultipleKey);
        tracker.OnLoadGame();
        return tracker.GetDuration("a");
    };
    EXPECT_EQ(load(R"({"a":94.5})"), 94);
    EXPECT_EQ(load(R"({"a":95.5})"), 96);
    EXPECT_GT(load(R"({"a":1e300})"), 0);
    // One value of the wrong kind discards the good "a" beside it as well. Of the texts loaded in
    // this test, two report an error.
    for (const char* text : {"", "[1]", R"({"a":5,"b":"x"})", R"({"a":5)"}) EXPECT_EQ(load(text), 0) << text;
    EXPECT_THAT(errors.Take(), AllOf(SizeIs(2), Each(StartsWith("KroDuration GetDataFromFile: "))));
}

}  // namespace
}  // namespace sizzlyn
