/*
 * Drives the sdk's calls to its services against canned answers and checks both sides of each
 * exchange: the request that leaves and the callback that ends it. A typical test launches the
 * sdk, sets an answer for an address prefix with Answer, makes the call with callbacks from Hear,
 * and compares the lines that Heard returns. Launch comes first where a test needs a logged-in
 * player, and requests already sent at launch are taken away before new ones are counted. The last
 * test stands apart and checks plain helper functions without any fixture.
 */
#include "sdk/ads/KroAds.h"
#include "sdk/base/Utils.h"
#include "sdk/player/KroApp.h"
#include "sdk/player/KroMailBox.h"
#include "sdk/player/KroTime.h"
#include "sdk/player/KroUser.h"
#include "sdk/player/ValidatorGiftCode.h"
#include "sdk/ranking/Rankings.h"
#include "tests/sdk/SdkTest.h"

namespace sizzlyn {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;

using ServicesThreaded = SdkTest;

TEST_F(ServicesThreaded, EveryCallHasItsExactAddressHeadersAndBody) {
    Launch();
    // Progress scores are held back early on: as ProgressScoresAreThrottled shows, one given 19
    // seconds after launch is dropped and one at 20 seconds goes out. Without this wait the
    // UpdateScore case of KroEventProgress would send no request.
    Advance(20);
    const std::string version = platform.device->AppVersion();
    // The lambdas capture nothing, so that they convert to plain function pointers. Each expected
    // text is the method, the target and the body joined by single spaces, which is why a call
    // with an empty body ends in a space.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] {
             // A property given twice is sent once: lang keeps its first place in the object but
             // takes its last value, so en, 1, fr becomes lang fr followed by data 1.
             KroUser::SetUserProperties(std::vector<Property>{
                 {PropertyPreset::lang, "en"}, {PropertyPreset::data, 1}, {PropertyPreset::lang, "fr"}});
         },
         R"(POST /kro/api/user/set {"lang":"fr","data":1})"},
        {[] {
             KroUser::GetProperties({PropertyPreset::name, PropertyPreset::data}, {});
         },
         "GET /kro/api/user/properties?fields=name%2Cdata "},
        {[] { KroUser::GetInviteCount({}); }, "GET /game/api/user/inviteCount "},
        {[] { KroApp::GetUpdate("fr", {}); }, R"(POST /kro/api/app/getUpdate {"appId":"app","os":1,"version":")" +
                                                  version + R"(","lang":"fr","sdkVersion":"1.1.4.0"})"},
        {[] { ValidatorGiftCode::RedeemGiftCode("a/b?", {}, {}); }, "GET /kro/api/giftcode/sdk/check/a%2Fb%3F "},
        {[] { KroMailBox::GetMailCount({}); }, "GET /game/api/mail/count/all "},
        {[] { KroMailBox::GetMails({}, "en"); }, "GET /game/api/mail/all?lang=en "},
        {[] { KroMailBox::ReadMail("m", {}); }, "GET /game/api/mail/read/m "},
        {[] { KroMailBox::SubmitInput("m", "a&b c", {}); }, "GET /game/api/mail/processInput/m?inputValue=a%26b%20c "},
        {[] { KroMailBox::ActivatedTriggerPoint("p", {}); }, "GET /game/api/mail/activated/p "},
        {[] { KroEventProgress::GetEventData("p", {}); },
         "GET /game/api/sdk/ranking/events?rankingType=2&triggerPoint=p "},
        {[] { KroEventProgress::UpdateScore("e", 7); },
         R"(POST /game/api/sdk/ranking/updatescore?rankingType=2 {"eventId":"e","score":7})"},
        {[] { KroEventProgress::ClaimReward("e", {}); }, "GET /game/api/sdk/ranking/claim/e?rankingType=2 "},
        {[] { KroEventProgress::GetFinishEvents({}); }, "GET /game/api/sdk/ranking/finishes?rankingType=2 "},
        {[] { KroEventTimeline::GetActiveEventsData(1500, {}); },
         "GET /game/api/sdk/ranking/events?rankingType=1&ratingPoint=1500 "},
        {[] { KroEventTimeline::UpdateScoreAndGetLeaderBoard("e", 7, {}); },
         "POST /game/api/sdk/ranking/leaderboard/e?score=7&rankingType=1 "},
        {[] { KroEventTimeline::ClaimReward("e", {}); }, "GET /game/api/sdk/ranking/claim/e?rankingType=1 "},
        {[] { KroEventTimeline::GetFinishEvents({}); }, "GET /game/api/sdk/ranking/finishes?rankingType=1 "},
        {[] { KroLeaderboadSeason::GetActiveEventsData({}); }, "GET /game/api/leaderboardseason/events "},
        {[] { KroLeaderboadSeason::GetLeaderBoard("e", {}); },
         "GET /game/api/leaderboardseason/leaderboard?eventId=e "},
        {[] { KroLeaderboadSeason::UpdateScore("e", 5'000'000'000, {}); },
         R"(POST /game/api/leaderboardseason/update {"eventId":"e","score":5000000000})"},
        {[] { KroLeaderboard::GetLeaderBoardGlobal({}); }, "GET /game/api/leaderboard/global "},
        {[] { KroLeaderboard::GetLeaderBoardInCountry({}); }, "GET /game/api/leaderboard/country "},
        {[] { KroLeaderboard::UpdateScore(7, {}); }, R"(POST /game/api/leaderboard/update {"score":7})"},
        {[] { KroAds::RequestAdsCampaign({}); }, "GET /ads/api/ads/request "},
        {[] { KroAds::ActionAds(ActionAdsData::AdsActionType::Click, KroAdsType::Square, "c"); },
         R"(POST /ads/api/ads/interact {"campId":"c","act":2,"type":3})"},
        {[] { KroAds::GetAdSource(KroAdsType::VideoAdLandscape, {}); }, "GET /ads/api/ads/getAdSource?type=7 "},
    };
    // Clears what the launch itself has sent, so that the first case finds its own request alone.
    TakeRequests();
    for (const auto& [call, expected] : cases) {
        call();
        Settle();
        const std::vector<ServiceRequest> sent = TakeRequests();
        // An assertion that stops the test, because the checks below index the first element. The
        // expected text is printed to tell which case failed.
        ASSERT_THAT(sent, SizeIs(1)) << expected;
        EXPECT_EQ(sent[0].method + ' ' + sent[0].target + ' ' + sent[0].body, expected);
        EXPECT_EQ(sent[0].Header("authorization"), "Bearer s3cr3t");
        EXPECT_EQ(sent[0].Header("content-type"), "application/json");
    }
}

TEST_F(ServicesThreaded, AGiftCodeEndsInOneOfItsTwoCallbacks) {
    Launch();
    // Sets the answer before the call and returns what was heard since the last look, each entry
    // being the callback's label followed by its argument. A result with one element therefore
    // also proves that the other callback stayed silent.
    const auto redeem = [this](const char* code, const char* answer, int status = 200) {
        Answer("/kro/api/giftcode", answer, status);
        ValidatorGiftCode::RedeemGiftCode(code, Hear("gift"), Hear("error"));
        return Heard();
    };
    // A code of nothing but spaces counts as empty: it is refused on the device, and the empty
    // answer set here is never asked for.
    EXPECT_THAT(redeem("   ", ""), ElementsAre("error giftCode is blank!!"));
    EXPECT_THAT(Logged(), HasSubstr("giftCode is null or empty!!")) << "written down, though as no error";
    // Checked before the next redeem, which does send a request to an address under this prefix.
    EXPECT_THAT(Requests("/kro"), IsEmpty());
    // The gift is itself a text that holds JSON, and it is handed over as it came, not parsed.
    EXPECT_THAT(redeem("a", R"({"code":0,"result":{"gift":"{}"}})"), ElementsAre("gift {}"));
    // A code other than 0 means refusal. The message in the result is passed on if there is one,
    // as in the next case; otherwise this fixed text stands in.
    EXPECT_THAT(redeem("a", R"({"code":1})"), ElementsAre("error This giftcode out of quota"));
    EXPECT_THAT(redeem("a", R"({"code":1,"result":{"message":"Used"}})"), ElementsAre("error Used"));
    // With a failed status the text is read from a different place: a top-level Message with a
    // capital letter.
    EXPECT_THAT(redeem("a", R"({"Message":"Oops"})", 500), ElementsAre("error Oops"));
    // A status of 200 is not enough. An empty body and an unreadable one both end in the error
    // callback, so a caller is not left waiting.
    EXPECT_THAT(redeem("a", ""), ElementsAre("error Server error!"));
    EXPECT_THAT(redeem("a", "\xff\xfe garbage"), ElementsAre("error Server error!"));
    EXPECT_THAT(Logged(), HasSubstr("Failed to KroSerializer Deserialize GiftCodeResult")) << "as a warning";
}

TEST_F(ServicesThreaded, NumbersAreReadLenientlyButClaimsExactly) {
    Launch();
    // Each row holds an answer and the lines that the four calls below report, in the order of the
    // calls. The invite count reports nothing when its answer is not a number or, like 5000000000,
    // does not fit in 32 bits, while the mail count falls back to 0 for text and holds the large
    // value. Reading a mail accepts a 1 with a space after it, but a claim wants exactly "1", so
    // "1 " gives "read" and then "unclaimed 200 ".
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"1", {"count 1", "invites 1", "read", "claimed"}},
        {"1 ", {"count 1", "invites 1", "read", "unclaimed 200 "}},
        {"5000000000", {"count 5000000000", "unread 200 ", "unclaimed 200 "}},
        {"ok", {"count 0", "unread 200 ", "unclaimed 200 "}},
        {"", {"count 0", "unread 200 ", "unclaimed 200 "}},
    };
    for (const auto& [answer, expected] : cases) {
        Answer("/game", answer);
        KroMailBox::GetMailCount(Hear("count"));
        KroUser::GetInviteCount(Hear("invites"));
        KroMailBox::ReadMail("m", Hear("read"), Hear("unread"));
        KroEventTimeline::ClaimReward("e", Hear("claimed"), Hear("unclaimed"));
        // Compares the whole list, so a missing, additional or reordered callback fails the row.
        EXPECT_EQ(Heard(), expected) << answer;
    }
}

TEST_F(ServicesThreaded, TheUpdateCheckAndTheClockWhileLoggedOut) {
    // The failing login has to be in place before Launch; otherwise the player would be logged in
    // and the clock request below would not fail.
    Answer(LOGIN, "", 500);
    Launch();
    // The three outcomes differ: a readable answer gives its version, an empty one means that
    // there is no update, and an unreadable one calls none of the three callbacks.
    const auto check = [this](const char* answer) {
        Answer("/kro/api/app", answer);
        KroApp::GetUpdate(
            "en", [this](const UpdateInfo& update) { heard.push_back(update.version); }, Hear("none"), Hear("error"));
        return Heard();
    };
    EXPECT_THAT(check(R"({"version":"2.0"})"), ElementsAre("2.0"));
    EXPECT_THAT(check(""), ElementsAre("none"));
    EXPECT_THAT(check("garbage"), IsEmpty());
    // Unlike the update check, the time needs a login, so here it ends in the failure callback.
    KroTime::GetUTCTime([this](DateTime) { heard.push_back("time"); }, Hear("failed"));
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("failed")));
}

TEST_F(ServicesThreaded, OnlyTheLastParkedPropertiesAreSentAndNoBarInAName) {
    // Spawns the core by itself and sets properties before Settle has let it do any work, so both
    // sets are parked rather than sent.
    Spawn<KroCore>(Settings());
    KroUser::SetUserProperties(Json{{"first", 1}});
    // Replaces the parked set as a whole, so "first" is never sent. Two entries are then dropped
    // with an error each: the name, whose value holds a bar, and the entry with an empty key. The
    // motto keeps its bar, since the rule applies to the name alone.
    KroUser::SetUserProperties(Json{{"name", "A|B"}, {"", 1}, {"level", 3}, {"motto", "a|b"}});
    Settle();
    EXPECT_THAT(errors.Take(), ElementsAre("Invalid character in A|B", "Property name is null or empty!!"));

    // Being offline parks properties too. They go out once the connection is back, as a second
    // request of their own.
    Simulated(platform).device.isOnline = false;
    KroUser::SetUserProperties(Json{{"later", true}});
    Settle();
    Simulated(platform).device.isOnline = true;
    Settle();
    EXPECT_THAT(Requests("/kro/api/user/set"), ElementsAre(Field(&ServiceRequest::body, R"({"level":3,"motto":"a|b"})"),
                                                           Field(&ServiceRequest::body, R"({"later":true})")));
}

TEST_F(ServicesThreaded, ProgressScoresAreThrottled) {
    Launch();
    // The waits add up to calls at 19, 20, 25 and 40.1 seconds. The score at 20 is sent and starts
    // a new pause, so the one at 25 is dropped and the one at 40.1 goes out. Scores 1 and 3 are
    // not sent later either.
    for (const auto& [wait, score] : {std::pair(19.0, 1), {1.0, 2}, {5.0, 3}, {15.1, 4}}) {
        Advance(wait);
        KroEventProgress::UpdateScore("e", score);
    }
    Settle();
    EXPECT_THAT(Requests("/game"), ElementsAre(Field(&ServiceRequest::body, EndsWith(":2}")),
                                               Field(&ServiceRequest::body, EndsWith(":4}"))));
}

TEST_F(ServicesThreaded, RankingAnswersAreUnpackedAndUnreadableOnesReachNobody) {
    Launch();
    std::vector<EventData> events;
    std::vector<EventFinishedData> finished;
    std::optional<LeaderboardInfo> board;
    // Asks three services at once, each of which unpacks a different shape of answer. The
    // callbacks for events and the board store their result silently, so Heard shows just the
    // finished list and errors.
    const auto ask = [&] {
        KroEventProgress::GetEventData(
            "p", [&](const EventData& event) { events.push_back(event); }, Hear("error"));
        KroEventTimeline::GetFinishEvents(
            [&](const auto& list) {
                finished = list;
                Hear("finished")();
            },
            Hear("error"));
        KroLeaderboard::GetLeaderBoardGlobal([&](const LeaderboardInfo& info) { board = info; }, Hear("error"));
        return Heard();
    };
    // Neither an empty nor an unreadable answer reaches a success or an error callback here,
    // unlike with gift codes. A caller must not count on hearing back.
    for (const char* answer : {"", "garbage"}) {
        Answer("/game", answer);
        EXPECT_THAT(ask(), IsEmpty());
        EXPECT_TRUE(events.empty() && !board);
    }
    EXPECT_THAT(Logged(), HasSubstr("Failed to KroSerializer Deserialize EventRawData")) << "as a warning";

    // A range is split at the bar: "1|3" gives 1 and 3, "10" gives 10 and 0 for the missing part,
    // and "x|5" gives 0 and 5, as a part that is no number reads as 0. The end time is too large
    // for 32 bits.
    Answer("/game/api/sdk/ranking/events",
           R"({"id":"e","endTime":5000000000,"rewards":[{"topRange":"1|3"},{"topRange":"10"},{"topRange":"x|5"}]})");
    // Fields are read by position: id, name, picture, score and a mark for the player's own row.
    // The score "abc" becomes 0, and "u3" alone leaves the rest empty.
    Answer("/game/api/sdk/ranking/finishes",
           R"([{"top":2,"topPlayerRawDatas":["u1|Ann|a.png|150","u2|Bo|b.png|abc|me","u3"]}])");
    // Rows here put a country code and a country before the id. The first row has six fields, so
    // its last flag is false; the second ends in a bar, and that seventh field, though empty,
    // makes the flag true.
    Answer("/game/api/leaderboard", R"({"rank":4,"leaderboard":["FR|France|u2|Bo|b.png|5000000000","||u1|||7|"]})");
    ask();
    EXPECT_EQ(events.at(0).endTime, 5'000'000'000);
    EXPECT_THAT(events[0].rewards, ElementsAre(FieldsAre(1, 3, ""), FieldsAre(10, 0, ""), FieldsAre(0, 5, "")));
    EXPECT_EQ(finished.at(0).top, 2);
    EXPECT_THAT(finished[0].topPlayerDatas,
                ElementsAre(FieldsAre("u1", "Ann", "a.png", 150, false), FieldsAre("u2", "Bo", "b.png", 0, true),
                            FieldsAre("u3", "", "", 0, false)));
    EXPECT_EQ(board.value().rank, 4);
    EXPECT_THAT(board->leaderboard, ElementsAre(FieldsAre("FR", "France", "u2", "Bo", "b.png", 5'000'000'000, false),
                                                FieldsAre("", "", "u1", "", "", 7, true)));
}

TEST(SdkUtils, TimesHashesAndRandomTexts) {
    // Time counts in seconds from 1 January 2000, not from 1970, so the second day of that year is
    // 86400.
    EXPECT_EQ(Utils::ConvertToUnixTime(DateTime::FromCalendar(2000, 1, 2)), 86400);
    EXPECT_EQ(Utils::ConvertFromUnixTime(86400), DateTime::FromCalendar(2000, 1, 2));
    // 3725.9 seconds are 1 hour, 2 minutes and 5 seconds: each part is the remainder left by the
    // larger ones, and the fraction is cut off, not rounded.
    EXPECT_EQ(std::tuple(Utils::GetHours(3725.9f), Utils::GetMinutes(3725.9f), Utils::GetSeconds(3725.9f)),
              std::tuple(1, 2, 5));
    // FormatTime takes minutes, so 61 is one hour and one minute, while FormatTimeSecond takes
    // seconds. Both show the hours only when there are some.
    EXPECT_EQ(Utils::FormatTime(59), "59:00");
    EXPECT_EQ(Utils::FormatTime(61), "1:01:00");
    EXPECT_EQ(Utils::FormatTimeSecond(65), "01:05");
    EXPECT_EQ(Utils::FormatTimeSecond(3600), "1:00:00");
    // The key, a space, is 0x20, the bit that tells small from capital letters. The é shows that
    // whole characters are combined, since doing the same to its UTF-8 bytes would not give É.
    EXPECT_EQ(Utils::XOROperator("abé", " "), "ABÉ");
    EXPECT_THAT(Utils::GenerateSHA256NonceFromRawNonce("abc"), StartsWith("ba7816bf8f01cfea"));
    // The capital W is missing from the permitted set. A long text makes it likely that a stray
    // character would show up.
    EXPECT_THAT(Utils::GenerateRandomString(2000), AllOf(SizeIs(2000), MatchesRegex("[0-9A-VX-Za-z._-]*")));
    EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
}

}  // namespace
}  // namespace sizzlyn
