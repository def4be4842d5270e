/*
 * Pins down the text that reaches analytics and the server: event names with their parameters,
 * user properties, the version label and the JSON of two records. The tests call APIController,
 * which hands its events to the recorder that the fixture inherits, and Sent then turns what was
 * recorded into lines and empties the record. Because of that, each call of Sent covers only what
 * was logged since the one before.
 */
#include "engine/json/Json.h"
#include "engine/widgets/Label.h"
#include "foundation/online/APIController.h"
#include "foundation/online/analytics/ATTPermissionRequest.h"
#include "foundation/online/analytics/EnableVersionApp.h"
#include "foundation/online/analytics/TrackingRecords.h"
#include "foundation/online/login/LoginInfo.h"
#include "tests/support/FoundationTest.h"
#include "tests/support/SampleContent.h"

namespace sizzlyn {
namespace {

class APIControllerTest : public FoundationTest {
protected:
    /// The events since the last call, one a line, with texts in quotes.
    std::string Sent() {
        std::string lines;
        // The exchange moves the events out and leaves an empty list behind; the loop keeps the
        // moved list alive until it ends.
        for (const auto& event : std::exchange(analytics.events, {})) {
            lines += event.name;
            for (const auto& [name, value] : event.parameters) {
                const auto* text = std::get_if<std::string>(&value);
                // Anything that is not a text is taken as the second alternative of the variant,
                // and std::get would throw for another one. The quotes keep the text '5' apart
                // from the number 5.
                lines += text ? fmt::format(" {}='{}'", name, *text) : fmt::format(" {}={}", name, std::get<1>(value));
            }
            lines += '\n';
        }
        return lines;
    }

    // The amounts from 1 to 9 all differ, so an argument that ends up in the wrong event shows in
    // the text.
    void LogOneOfEach() const {
        api.LogEventEarnRuby(1, "a");
        api.LogEventEarnGold(2, "b");
        api.LogEventSpentRuby(3, "c");
        api.LogEventSpentGold(4, "d");
        api.LogEventUseItem("pudding", "1_2_0");
        api.LogEventLevelStart("1_3_0");
        api.LogEventWinLevel("1_4_0");
        api.LogEventBeginTut();
        api.LogEventCompleteTut();
        api.LogEventTrackingUserType("user_apple");
        api.LogEventCertificateTracking("gold", 5);
        api.LogEventCertiAction("share", 6);
        // Called twice because the number decides the parameters: with 0 the event carries
        // value=0, with 7 it has no value at all.
        api.LogEventFBFriendAction("invite", 0);
        api.LogEventFBFriendAction("invite", 7);
        api.LogEventPiggyBankTracking(8, 9);
        api.LogEventOpenRewardMilestone("box");
        api.LogEventShowRewardAd("x2Win");
        api.LogEventRewardedAdReward("x2Win");
    }

    // Bound while the fixture is being built, so the base class must have created the instance by
    // then.
    const APIController& api = *APIController::Instance;
};

TEST_F(APIControllerTest, EventsCarryTheNamesThatTheDashboardsKnow) {
    LogOneOfEach();
    // Compares the order of events and parameters too. The first number of the piggy bank call
    // becomes part of the name, 8 giving 'piggy8', and the second is the value. The two ad events
    // share a name and differ only in their last parameter.
    EXPECT_EQ(Sent(), R"(earn_virtual_currency virtual_currency_name='ruby' value=1 item_name='a'
earn_virtual_currency virtual_currency_name='gold' value=2 item_name='b'
spend_virtual_currency virtual_currency_name='ruby' value=3 item_name='c'
spend_virtual_currency virtual_currency_name='gold' value=4 item_name='d'
booster_used source='pudding' level_name='1_2_0'
level_start level_name='1_3_0'
level_end level_name='1_4_0'
tutorial_begin value='1_1_0'
tutorial_begin value='11_2_0'
user_on_game type_user='user_apple'
chef_certificate cert_type='gold' chapter_id=5
chef_certificate action_type='share' chapter_id=6
friend_facebook friendfb_action='invite' value=0
friend_facebook friendfb_action='invite'
tracking_piggy item_name='piggy8' value=9
open_gift_milestones_on_level source='box'
track_ads_reward source='x2Win' adshow=1
track_ads_reward source='x2Win' adviewed=1
)");
}

TEST_F(APIControllerTest, ATesterSendsPropertiesButNoEvents) {
    // Puts this device's own id on the list of testers. The assertion below matters because the
    // silence checked later means something only for a recognized tester.
    remote.active["deviceid_data"] = ToJson(DeviceIdData{{platform.device->UniqueId()}});
    Data().LoadLocalData();
    ASSERT_TRUE(Data().IsTestUser());

    LogOneOfEach();
    api.LogEventFirstInapp("pack");
    api.SetProperty("Chapter", "2");
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(analytics.properties["Chapter"], "2");
}

TEST_F(APIControllerTest, TheFirstPurchaseNamesTheLevelWonElseLostElseReached) {
    // Each step adds a better source without removing the earlier one. First there is only the
    // level reached, 1_1; then the lost level 1_5 goes before it; at last the won level 1_4 goes
    // before both.
    Data().SetLevelState(1, 1, 2);
    api.LogEventFirstInapp("pack");
    Levels().lastestLoseLevel = std::make_shared<LevelData>(SampleLevel(1, 5));
    api.LogEventFirstInapp("pack");
    Levels().lastestPassedLevel = std::make_shared<LevelData>(SampleLevel(1, 4));
    api.LogEventFirstInapp("pack");
    EXPECT_EQ(Sent(), R"(first_inapp level_name='1_1_2' source='pack'
first_inapp level_name='1_5_0' source='pack'
first_inapp level_name='1_4_0' source='pack'
)");
}

TEST_F(APIControllerTest, TheVersionLabelAddsThePayingTypeOnceASaveIsLoaded) {
    // Spawns a new label on each call, so the second result cannot be text left from the first.
    const auto shownVersion = [this] {
        Label& label = Spawn<Label>();
        label.Owner().Add<EnableVersionApp>();
        label.Owner().Add<ATTPermissionRequest>();
        Advance(0.3);
        return label.Text();
    };
    const std::string version = "Ver " + platform.device->AppVersion();
    EXPECT_EQ(shownVersion(), version + "f1");
    EXPECT_EQ(analytics.properties["paying_type"], "0");
    // From here on no save is loaded, so the label ends after the version.
    Relaunch();
    EXPECT_EQ(shownVersion(), version);
}

TEST_F(APIControllerTest, RecordsDescribeThePresentPlayerAndDevice) {
    // The constructor gets six values; rechargePoint and userType are filled in besides. The
    // player type reads "1" here but "f1" in the login record below.
    EXPECT_EQ(ToJson(AdImpressionRequest("p", "s", "u", "f", "USD", 0.5)),
              R"({"ad_platform":"p","ad_source":"s","ad_unit_name":"u","ad_format":"f","currency":"USD","value":0.5,)"
              R"("rechargePoint":"1","userType":"1"})");
    // Doubled braces come out of fmt::format as single ones. The device's values are asked for
    // rather than written out, so the test does not depend on them.
    EXPECT_EQ(
        ToJson(GameApi::LoginInfo("app")),
        fmt::format(R"({{"appId":"app","deviceId":"{}","version":"{}","os":"2","deviceName":"{}","userType":"f1"}})",
                    platform.device->UniqueId(), platform.device->AppVersion(), platform.device->Model()));
}

}  // namespace
}  // namespace sizzlyn
