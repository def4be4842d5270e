/*
 * Takes the client through login and then through ordinary requests, and checks what the server
 * received and which callbacks ran. The login tests set the answer to the login first and then
 * launch or call Init, counting requests as game time passes to tell a retry from a stop. The
 * pipeline tests mostly ask for the mail count under a chosen status. There, 401 leads to a new
 * login, 600 to maintenance, and other failures to the error callback.
 */
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "sdk/ads/KroAds.h"
#include "sdk/client/Constants.h"
#include "sdk/player/KroMailBox.h"
#include "tests/sdk/SdkTest.h"

namespace sizzlyn {
namespace {

using namespace testing;

using LoginThreaded = SdkTest;

TEST_F(LoginThreaded, SendsTheRecordAndTakesInTheAnswer) {
    // The blanks inside and after the token must be gone from the authorization header at the end.
    // The batch size of 25 is taken over, while a delay of 0 is not and 20 stays in force.
    AnswerLogin("s3c r3t ", R"(,"logBatchSize":25,"delayTimeSendScore":0)");
    // Time that passes before the login must not be added to the server's time, which runs from
    // the answer.
    Advance(2.5);
    KroSettings settings = Settings();
    settings.logRuntime = true;
    KroCore& client = Launch(settings);

    const ServiceRequest login = TakeRequests().at(0);
    const IDevice& device = *platform.device;
    EXPECT_EQ(login.method + ' ' + login.target, "POST /sso/api/auth/login");
    EXPECT_EQ(
        login.body,
        fmt::format(R"({{"appId":"app","deviceId":"{}","version":"{}","os":1,"pkName":"{}","sdkVersion":"1.1.4.0"}})",
                    device.UniqueId(), device.AppVersion(), device.PackageName()));
    EXPECT_EQ(login.Header("content-type"), "application/json");
    EXPECT_FALSE(login.headers.contains("authorization"));
    EXPECT_THAT(Logged(), HasSubstr(fmt::format("{}: 200 send {} bytes \n{}", LOGIN, login.body.size(), login.body)));

    EXPECT_EQ(client.UserId(), "u1");
    EXPECT_EQ(Constants::LogBatchSize(), 25);
    EXPECT_EQ(Constants::DelayTimeSendScore(), 20);
    Advance(3);
    EXPECT_EQ(client.GetUTCTimeInTicks(), SERVER_TIME + 3 * DateTime::TICKS_PER_SECOND);
    KroMailBox::GetMailCount({});
    Settle();
    EXPECT_EQ(TakeRequests().at(0).Header("authorization"), "Bearer s3cr3t");
}

TEST_F(LoginThreaded, AnEmptyTokenIsRetriedEachSecondOfGameTimeWhileAttemptsLast) {
    AnswerLogin("");
    KroCore& client = Launch();
    // At scale 0 three seconds bring no second attempt, which shows that the retry waits in game
    // time.
    Time::SetScale(0);
    Advance(3);
    EXPECT_THAT(Requests(), SizeIs(1));
    Time::SetScale(1);
    Advance(1.1);
    EXPECT_THAT(Requests(), SizeIs(2));
    Advance(10);
    // Requests counted so far were not taken, so this is the total: attempts stop at three even
    // though ten seconds pass.
    EXPECT_THAT(TakeRequests(), SizeIs(3));

    // With zero there is no limit, so about one attempt a second goes on for as long as the token
    // is empty.
    client.settings.loginRetry = 0;
    client.Init(client.GetLoginInfo());
    Advance(10);
    EXPECT_THAT(Requests(), SizeIs(Ge(9)));
}

TEST_F(LoginThreaded, AFailureEndsTheCycleAndARefusalSpendsIt) {
    Answer(LOGIN, R"({"Message":"down"})", 500);
    KroSettings settings = Settings();
    settings.logRuntime = true;
    KroCore& client = Launch(settings);
    Advance(5);
    // A 500 is final and is not tried again, whereas the 401 below uses up the three attempts.
    EXPECT_THAT(TakeRequests(), SizeIs(1));
    EXPECT_THAT(errors.Take(), ElementsAre("Fail to login: down", "down"));

    Answer(LOGIN, "", 401);
    client.Init(client.GetLoginInfo());
    Advance(5);
    EXPECT_THAT(Requests(), SizeIs(3));
    EXPECT_FALSE(client.IsLoggedIn());
}

TEST_F(LoginThreaded, AnAnswerCutShortIsRetriedAndNotQuoted) {
    // The JSON breaks off inside the token. The warning may say where reading failed but not quote
    // the text, or the fixture's destructor finds the token in the log.
    Answer(LOGIN, R"({"accessToken":"s3cr3t)");
    KroCore& client = Launch();
    EXPECT_THAT(Logged(), HasSubstr("Failed to KroSerializer Deserialize LoginResponse error: $")) << "as a warning";
    AnswerLogin(TOKEN);
    Advance(1.1);
    EXPECT_TRUE(client.IsLoggedIn());
}

TEST_F(LoginThreaded, AnAnswerTooLongToReadInAFrameIsRefused) {
    // The padding alone is 2 << 20 = 2,097,152 characters. The answer is well-formed and holds a
    // good token, so its length is what gets it refused.
    Answer(LOGIN, fmt::format(R"({{"accessToken":"{}","padding":"{}"}})", TOKEN, std::string(2 << 20, ' ')));
    KroCore& client = Launch();
    Advance(5);
    EXPECT_FALSE(client.IsLoggedIn());
}

TEST_F(LoginThreaded, ByHandChoosesTheEnvironmentAndTheDevice) {
    KroSettings settings = Settings();
    settings.autoLogin = false;
    KroCore& client = Launch(settings);
    EXPECT_THAT(Requests(), IsEmpty());

    // The login is still sent as JSON text after this choice, as the check on its body shows.
    client.SetRequestContentType(RequestContentType::MessagePack);
    Answer("/dev", "", 500);
    client.Init(Environment::Development, "mine");
    // Works without a successful login, since /dev has just answered 500. The blank in the device
    // ID must be escaped in the query.
    client.GetConfig({}, "a b");
    Settle();
    EXPECT_THAT(Requests("/dev/api/auth/sdk/login").at(0).body, HasSubstr(R"("deviceId":"mine")"));
    EXPECT_THAT(Requests("/config/api/config?appId=app&deviceId=a%20b&platform=1"), SizeIs(1));

    client.settings.autoLogin = true;
    client.Init(Environment::Production);
    errors.Expect("autoLogin=true so can't call Init method");
    // The refused call must leave the earlier environment untouched.
    EXPECT_EQ(client.settings.environment, Environment::Development);
}

TEST_F(LoginThreaded, TheFirstRealClientStaysAndReplacesTheStandBy) {
    // With no client in the scene, asking for the instance makes a stand-by that reports an error
    // and never logs in. A Ref turns false once its object is destroyed, which is how the checks
    // below see who is gone.
    const Ref<KroCore> standBy = KroCore::Instance();
    errors.Expect("Kro is NOT set up!!!");
    Settle();
    EXPECT_EQ(standBy->Owner().name, "Kro Decoy");
    EXPECT_THAT(Requests(), IsEmpty());

    const Ref<KroCore> first = Launch();
    const Ref<KroCore> second = Spawn<KroCore>(Settings());
    // The first client has to survive a change of scene, and the second must have gone without a
    // login of its own.
    Scenes().Load("Test");
    Settle();
    EXPECT_FALSE(standBy);
    EXPECT_FALSE(second);
    EXPECT_EQ(&KroCore::Instance(), first.Get());
    EXPECT_EQ(KroClient::GetInstance(), first.Get());
    EXPECT_THAT(Requests(), SizeIs(1));
}

class PipelineThreaded : public SdkTest {
protected:
    static constexpr const char* COUNT = "/game/api/mail/count/all";

    // Returns the lines heard since the last call, such as "count 3" or "error 500 Oops"; an empty
    // list means that neither callback ran.
    std::vector<std::string> AskAndGet(std::string body, int status) {
        Answer(COUNT, std::move(body), status);
        KroMailBox::GetMailCount(Hear("count"), Hear("error"));
        return Heard();
    }
};

TEST_F(PipelineThreaded, WithoutAClientOrALoginNothingIsSentOrCalled) {
    EXPECT_THAT(AskAndGet("3", 200), IsEmpty());
    Answer(LOGIN, "", 500);
    Launch();
    EXPECT_THAT(AskAndGet("3", 200), IsEmpty());
    EXPECT_THAT(Requests(COUNT), IsEmpty());
}

TEST_F(PipelineThreaded, Status401LogsInAgainAndReachesNoCallback) {
    KroCore& client = Launch();
    // Connected after Launch, so the one "login" heard belongs to the second login.
    client.OnLoginSuccess.Connect(client, Hear("login"));
    EXPECT_THAT(AskAndGet("", 401), ElementsAre("login"));
    ASSERT_THAT(Requests(LOGIN), SizeIs(2));
    // The login does not carry the token that was just refused.
    EXPECT_EQ(Requests(LOGIN)[1].BearerToken(), "");
}

TEST_F(PipelineThreaded, EachLoginThatSucceedsGivesTheNextRefusalItsAttemptsBack) {
    KroCore& client = Launch();
    // Twice the attempts of one cycle: if a successful login did not restore them, the client
    // would run out halfway through the loop.
    const int refusals = 2 * client.settings.loginRetry;
    for (int refusal = 1; refusal <= refusals; ++refusal) {
        AskAndGet("", 401);
        ASSERT_TRUE(client.IsLoggedIn()) << "logged out for good after refusal " << refusal;
    }
    EXPECT_THAT(Requests(LOGIN), SizeIs(1 + refusals));
    EXPECT_THAT(AskAndGet("3", 200), ElementsAre("count 3"));
}

TEST_F(PipelineThreaded, Status600LogsOutForMaintenance) {
    KroCore& client = Launch();
    client.OnMaintain.Connect(client, Hear("maintain"));
    // The message goes to the maintenance signal and not to the request's error callback.
    EXPECT_THAT(AskAndGet(R"({"Message":"Back at noon"})", 600), ElementsAre("maintain Back at noon"));
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_THAT(Requests(LOGIN), SizeIs(1));
}

TEST_F(PipelineThreaded, OtherFailuresReachTheErrorCallback) {
    Launch();
    EXPECT_THAT(AskAndGet(R"({"Message":"Oops"})", 500), ElementsAre("error 500 Oops"));
    // Without a readable message in the body, the text is made from the status. Offline there is
    // no status, so the callback gets 0.
    EXPECT_THAT(AskAndGet("", 404), ElementsAre("error 404 HTTP error 404"));
    EXPECT_THAT(AskAndGet("<html>", 500), ElementsAre("error 500 HTTP error 500"));
    EXPECT_THAT(Logged(), HasSubstr("Failed to KroSerializer Deserialize ErrorMessage")) << "as a warning";
    Simulated(platform).device.isOnline = false;
    EXPECT_THAT(AskAndGet("3", 200), ElementsAre(StartsWith("error 0 ")));
}

TEST_F(PipelineThreaded, AnAnswerThatComesTooLateFallsBack) {
    KroCore& client = Launch();
    // The answers set here differ from the fallbacks, environment 0 and source 1, so a fallback
    // cannot be mistaken for an answer.
    Answer("/config", R"({"environment":1})", SILENCE);
    Answer("/ads", "0", SILENCE);
    client.GetConfig([this](const auto& config) { heard.push_back(ToJson(*config)); });
    KroAds::GetAdSource(KroAdsType::Icon, [this](AdSourceType source) { Hear("source")(static_cast<int>(source)); });
    EXPECT_THAT(Heard(), ElementsAre(R"({"environment":0,"data":""})", "source 1"));
}

TEST_F(PipelineThreaded, AFormIsPostedWithTheTokenAndKnowsNoMaintenance) {
    KroCore& client = Launch();
    Answer("/form", "", 600);
    // The request is described as a GET but must arrive as a POST. Status 600 goes to the error
    // callback here and does not log the client out.
    client.StartRoutine(client.SendMultiPartFormData<std::string>(
        {{"dish", "toast"}}, RequestInfo(Url() + "/form", "GET"), true, {}, Hear("error")));
    EXPECT_THAT(Heard(), ElementsAre("error 600 HTTP error 600"));
    EXPECT_TRUE(client.IsLoggedIn());
    const ServiceRequest form = Requests("/form").at(0);
    EXPECT_EQ(form.method, "POST");
    EXPECT_EQ(form.BearerToken(), TOKEN);
    EXPECT_THAT(form.Header("content-type"), StartsWith("multipart/form-data; boundary="));
}

}  // namespace
}  // namespace sizzlyn
