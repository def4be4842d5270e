#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/core/Ref.h"
#include "foundation/data/content/PlayerClassifyData.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "platform/ads/StandInAdMediation.h"
#include "platform/analytics/Analytics.h"
#include "platform/storage/Files.h"
#include "play/LevelServices.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/client/KroCore.h"
#include "shop/ads/AdBreak.h"
#include "shop/ads/AdsController.h"
#include "shop/ads/AdsData.h"
#include "shop/ads/IronsourceAdsController.h"
#include "tests/support/FoundationTest.h"
#include "tests/support/RecordedAnalytics.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

TEST(AdsDataTest, QuotaAndCoolDownAreStrictAndCountFromTheLastVideo) {
    // At most two videos per window, with 600 seconds between them.
    const std::vector<AdsSetting> settings{{"gift", 2, 600}};
    auto records = AdsDataCollection::For(settings);
    // The second video comes 601 seconds after the first, the earliest whole second allowed: after
    // exactly 600 the answer is still no.
    constexpr double FIRST = 800'000'000, SECOND = FIRST + 601;

    records.OnWatchAdsCompleted("gift", FIRST);
    // Ten seconds after the video 590 of the 600 are left, which is 9 whole minutes; the rest is
    // cut off.
    EXPECT_EQ(records.GetAdsCooldown("gift", settings, FIRST + 10), 9);
    // A clock that was set back to before the last video does not open the way to another.
    EXPECT_FALSE(records.CanShowAds("gift", settings, FIRST - 5000));
    EXPECT_FALSE(records.CanShowAds("gift", settings, FIRST + 600));
    EXPECT_TRUE(records.CanShowAds("gift", settings, SECOND));

    records.OnWatchAdsCompleted("gift", SECOND);
    // Both videos are used up, so the window decides. It runs from the second video, not the
    // first, and must have passed by more than its full length.
    EXPECT_FALSE(records.CanShowAds("gift", settings, SECOND + AdsData::WINDOW));
    EXPECT_TRUE(records.CanShowAds("gift", settings, SECOND + AdsData::WINDOW + 1));

    // A name without a setting has neither quota nor pause, so it may be shown again at the very
    // same moment.
    records.OnWatchAdsCompleted("unlisted", SECOND);
    EXPECT_TRUE(records.CanShowAds("unlisted", settings, SECOND));
}

TEST(AdsDataTest, OnlyALongerListOfSettingsRebuildsTheRecords) {
    AdsDataCollection records{{{"a", 3, 5}, {"b", 1, 5}}};
    // Two settings for two records change nothing, even though the names differ.
    records.UpdateAdsCollection({{"x"}, {"y"}});
    EXPECT_EQ(records.adsCollection[1].adsName, "b");

    // The third setting makes the list longer, so the records are rebuilt by name: "a" moves to
    // the last place and keeps its count of 3, while "b" is gone and asking for it gives the
    // default record.
    records.UpdateAdsCollection({{"x"}, {"y"}, {"a"}});
    EXPECT_EQ(records.adsCollection[2].adsCount, 3);
    EXPECT_EQ(records.GetAdsDataByName("b").adsName, "default");
}

class AdsTest : public FoundationTest {
protected:
    AdsTest() {
        // Added here and not in Launch, which a test may call twice, so that there is one core for
        // both launches.
        Root().AddChild("Kro").Add<KroCore>();
        Launch();
    }

    void Launch(std::vector<AdsSetting> configured = {}) {
        BuildWhole([&] {
            ads = Root().AddChild("Ads").Add<AdsController>();
            ads->adsSettings = std::move(configured);
            ads->tokens = {"key", "fifth", "tenth"};
            // On a second launch the controller from the first is still there and is used again.
            ads->adInhouseController =
                AdInhouseController::instance ? *AdInhouseController::instance : Spawn<AdInhouseController>();
            adapter = ads->Owner().AddChild("Mediation").Add<IronsourceAdsController>();
        });
        Classifier().LoadData();
        Step();
    }

    // Replaces the first condition and sets the ads up anew, then loads an interstitial, so that a
    // refusal in the test comes from the condition and not from a missing ad. The count of skipped
    // turns survives this, which the test of pauses relies on.
    void UseCondition(AdsFullCondition condition) {
        Classifier().playerClassifyData.adsFullConditions[0] = condition;
        ads->InitAds();
        adapter->Init();
        adapter->LoadInterstitial();
    }

    // The cast is to a reference, so a platform with another kind of mediation throws here at
    // once.
    StandInAdMediation& Mediation() { return dynamic_cast<StandInAdMediation&>(*platform.adMediation); }

    Ref<AdsController> ads;
    Ref<IronsourceAdsController> adapter;
};

TEST_F(AdsTest, VideosNeedTheServiceTheThirdLevelAndAConnectionAndTheirCountOutlastsALaunch) {
    // Reaching the third level is one of the conditions. The service is the other one still
    // missing, and it starts after its delay.
    Data().SetLevelState(1, 3, 1);
    EXPECT_FALSE(ads->CanShowAds("x2Daily"));
    Advance(IronsourceAdsController::START_DELAY + 0.1);
    EXPECT_TRUE(ads->CanShowAds("x2Daily"));

    Simulated(platform).device.isOnline = false;
    EXPECT_FALSE(ads->CanShowAds("x2Daily"));
    Simulated(platform).device.isOnline = true;
    Data().SetLevelState(1, 3, 0);
    EXPECT_FALSE(ads->IsRewardVideoAdsReady());
    Data().SetLevelState(1, 3, 1);

    ads->OnWatchAdsCompleted("x2Daily");
    ads->DestroyObject();
    // Lets the destruction take effect before a second controller is built on the same file.
    Step();
    Launch();
    EXPECT_FALSE(ads->CanShowAds("x2Daily"));
    ads->ResetAdsCount("x2Daily");
    EXPECT_TRUE(ads->CanShowAds("x2Daily"));
}

/// The file outlives versions of the game, so its very bytes are held to what it has always held: one string in the
/// stream wrapper of the save, with the records' keys in this order.
TEST_F(AdsTest, TheAdsFileKeepsItsWrapperAndTheNamesAndOrderOfItsFields) {
    const Files::Path path = dataDir.Path() / AdsController::FILE_NAME;
    ads->DestroyObject();
    Step();
    // Asserting that there was a file to remove makes sure that the bytes compared below were
    // written by the launch that follows.
    ASSERT_TRUE(Files::Remove(path));
    Launch({{"menuRewardRuby", 5, 600}, {"x2Daily", 1, 60}});

    constexpr std::string_view JSON = R"({"adsCollection":[{"adsName":"menuRewardRuby","adsCount":0,"adsTimeStamp":0},)"
                                      R"({"adsName":"x2Daily","adsCount":0,"adsTimeStamp":0}]})";
    // The length is given because the text contains zero bytes. Without it the view would end at
    // the first of them, which is the very first byte.
    constexpr std::string_view HEADER_AND_STRING_RECORD{
        "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00", 22};
    // 130 bytes of text, in groups of seven bits, the lowest first.
    constexpr std::string_view LENGTH = "\x82\x01";
    constexpr std::string_view MESSAGE_END = "\x0b";
    EXPECT_EQ(Files::Read(path), std::string(HEADER_AND_STRING_RECORD) + std::string(LENGTH) + std::string(JSON) +
                                     std::string(MESSAGE_END));
}

TEST_F(AdsTest, InterstitialsWaitForTheirLevelTheirTurnAndTheirTime) {
    // Starts at chapter 2, level 5. A count is the number of turns skipped before an ad: -1 means
    // never, 0 every time and 2 every third time. The last value is the least time between ads in
    // seconds.
    UseCondition({.Chap = 2, .Level = 5, .PauseCount = -1, .FailCount = 0, .WinCount = 2, .TimeCheck = 30});
    EXPECT_FALSE(ads->CanShowIntersAds(2, 4, AdsController::LEVEL_LOST));
    EXPECT_TRUE(ads->CanShowIntersAds(1, 5, AdsController::LEVEL_LOST));
    EXPECT_FALSE(ads->CanShowIntersAds(3, 1, InterstitialKind::PAUSE));

    std::vector<bool> turns;
    // Asking is not free of effects: each refused turn is counted. Two wins are skipped, the third
    // shows an ad, and the count begins again.
    for (int win = 0; win < 4; ++win) turns.push_back(ads->CanShowIntersAds(3, 1, InterstitialKind::AFTER_LEVEL));
    EXPECT_THAT(turns, ElementsAre(false, false, true, false));

    // Starts the 30 seconds anew, so even a lost level, which skips no turns, has to wait.
    ads->ResetTimeStamp();
    EXPECT_FALSE(ads->CanShowIntersAds(3, 1, AdsController::LEVEL_LOST));
    Advance(31);
    EXPECT_TRUE(ads->CanShowIntersAds(3, 1, AdsController::LEVEL_LOST));
    Data().SetRemoveAds(1);
    EXPECT_FALSE(ads->CanShowIntersAds(3, 1, AdsController::LEVEL_LOST));
}

TEST_F(AdsTest, PausesThatMayShowNoAdStillCountAsSkipped) {
    UseCondition({.Chap = 1, .Level = 1, .PauseCount = -1, .TimeCheck = -1});
    // The answer is no each time, but the three pauses are still counted.
    for (int pause = 0; pause < 3; ++pause) EXPECT_FALSE(ads->CanShowIntersAds(2, 1, InterstitialKind::PAUSE));

    UseCondition({.Chap = 1, .Level = 1, .PauseCount = 3, .TimeCheck = -1});
    // Three skipped pauses are already on the count, so the first one under the new condition
    // shows an ad. That resets the count, and the next pause is refused.
    EXPECT_TRUE(ads->CanShowIntersAds(2, 1, InterstitialKind::PAUSE));
    EXPECT_FALSE(ads->CanShowIntersAds(2, 1, InterstitialKind::PAUSE));
}

TEST_F(AdsTest, EveryFifthAndTenthInterstitialIsAttributed) {
    // Fifteen shows reach 5, 10 and 15. The tenth is also a fifth but is reported as a tenth
    // alone.
    for (int show = 0; show < 15; ++show) ads->ShowInterstitial(nullptr);
    EXPECT_THAT(attribution.events,
                ElementsAre("fifth show_adfull_5=0", "tenth show_adfull_10=0", "fifth show_adfull_5=0"));
}

TEST_F(AdsTest, TheMusicPlaysOnWhenNoAdComes) {
    PlayMusic(Sounds::MUSIC_MENU);
    // No ad is ready, so the reward must not be paid. The music is paused right away in the hope
    // of an ad and returns once the patience has run out.
    ads->ShowVideoReward([] { FAIL(); }, nullptr);
    EXPECT_TRUE(Simulated(platform).audio.isMusicPaused);
    Advance(AdBreak::PATIENCE + 0.1);
    EXPECT_FALSE(Simulated(platform).audio.isMusicPaused);
}

TEST_F(AdsTest, TheAdapterPaysOnlyAFinishedVideoAndReportsEachImpression) {
    adapter->Init();
    std::string heard;
    for (const bool hasRunToEnd : {false, true}) {
        adapter->ShowVideoAds([&] { heard += "reward "; }, [&] { heard += "closed "; });
        // Closed early, a video gives just "closed"; run to its end, it gives "reward" first and
        // then "closed". The short advance lets these calls come through before the next show.
        Mediation().Close(hasRunToEnd);
        Advance(0.2);
    }
    EXPECT_EQ(heard, "closed reward closed ");
    // Both shows count as impressions, the unfinished one included.
    ASSERT_EQ(std::ranges::count(analytics.events, "ad_impression", &RecordedAnalytics::Event::name), 2);
    EXPECT_EQ(analytics.events.back().parameters.back(), (AnalyticsParameter{"value", 0.0}));

    // Readiness is noticed by polling, so an interstitial does not count as ready until one
    // interval has passed.
    EXPECT_FALSE(adapter->IsInterstitialAdsReady());
    Advance(IronsourceAdsController::POLL_SECONDS);
    EXPECT_TRUE(adapter->IsInterstitialAdsReady());
}

TEST_F(AdsTest, AnAdThatOutlivesTheAdapterTellsNoOne) {
    adapter->Init();
    bool isHeard = false;
    adapter->ShowVideoAds([&] { isHeard = true; }, [&] { isHeard = true; });
    // The ad is still open when its adapter goes. The step completes the destruction before the ad
    // is closed, and neither callback may run after that.
    adapter->DestroyObject();
    Step();
    Mediation().Close(true);
    Advance(1);
    EXPECT_FALSE(isHeard);
}

TEST_F(AdsTest, OnlyAShortConsentStringRefuses) {
    using enum IronsourceAdsController::System;
    // No text stored at all counts as consent on this system. A text as short as the next one
    // refuses, and on other systems the text is not considered.
    EXPECT_TRUE(IronsourceAdsController::IsCMPConsent(Ios));
    Prefs().SetString(IronsourceAdsController::CONSENT_KEY, "1~");
    EXPECT_FALSE(IronsourceAdsController::IsCMPConsent(Ios));
    EXPECT_TRUE(IronsourceAdsController::IsCMPConsent(Other));
}

}  // namespace
}  // namespace sizzlyn
