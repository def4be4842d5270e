/*
 * Runs the in-house ads against scripted service answers: a campaign lists creatives, the
 * controller downloads them into a folder and records them by slot in a JSON file, and the widgets
 * show them and report views and clicks. Answers must be set before Launch or Refresh, which ask
 * for the campaign; TakeRequests then clears the log so that a test counts its own traffic.
 * Callbacks and events go into `heard`, which Heard() hands over and empties. The last test puts a
 * router in front and checks which source it picks.
 */
#include "engine/input/TapShield.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/storage/Assets.h"
#include "sdk/ads/CustomAdsController.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/ads/inhouse/KroAdsIcon.h"
#include "sdk/ads/inhouse/KroInterstitialAds.h"
#include "sdk/ads/inhouse/KroVideoAds.h"
#include "sdk/demo/SampleAdsControllers.h"
#include "tests/sdk/SdkTest.h"

namespace sizzlyn {
namespace {

using namespace testing;
using enum KroAdsType;

constexpr const char* CAMPAIGN = "/ads/api/ads/request";
constexpr const char* REPORT = "/ads/api/ads/interact";
constexpr const char* SOURCE = "/ads/api/ads/getAdSource";
const Vec2 MIDDLE{960, 540};

/// Where a tap works the widget: all of `surface`.
template <class Widget>
void AddTapCatcher(Object& surface, Widget& widget) {
    Object& catcher = surface.AddChild("TapCatcher");
    catcher.anchors = Anchors::FILL;
    catcher.Add<Button>(Call<&Widget::OnClickAds>(widget));
}

// Builds an ad from the bare parts that its widget drives, and is given to the controller as its
// template. The close button and countdown are common to both kinds; the rest is chosen at compile
// time, so that neither kind needs the other's members.
template <class Ad>
Ad& AddBareAd(Object& parent) {
    Object& object = parent.AddChild("Ad");
    object.Add<Canvas>(CanvasKind::Overlay);
    Ad& ad = object.Add<Ad>();
    AddTapCatcher<FullScreenAd>(object, ad);
    ad.closeBtn = object.AddChild("Close");
    ad.countDownCircle = object.AddChild("Circle").Add<Image>();
    ad.countDownText = object.AddChild("Text").Add<Label>();
    if constexpr (std::is_same_v<Ad, KroVideoAds>) {
        ad.videoPlayer = object.AddChild("Video").Add<VideoPlayer>();
        ad.installBtn = object.AddChild("Install");
        ad.installBtn->SetActive(false);
    } else {
        ad.adsImage = object.AddChild("Image").Add<BitmapImage>();
    }
    return ad;
}

class AdsThreaded : public SdkTest {
protected:
    AdsThreaded() {
        Answer("/files", *Assets::Read("services/creatives/plumbleberry_icon.png"));
        Answer("/files/video", *Assets::Read("services/creatives/plumbleberry_portrait.mp4"));
        // Under the persistent root, so that the controller outlives the scene load that one test
        // makes in the middle of an ad.
        ads = Scenes().PersistentRoot().AddChild("Inhouse").Add<AdInhouseController>();
        ads->landscapeVideoAdsTemplate = AddBareAd<KroVideoAds>;
        ads->landscapeInterstitialAdsTemplate = AddBareAd<KroInterstitialAds>;
    }

    // One entry of the campaign's JSON. The name is pasted in unescaped, so a test can pass an
    // escape sequence through to the parser. With no URL, the entry points at the test service
    // under its own name.
    std::string Item(int type, const std::string& name, const std::string& url = "") {
        return fmt::format(R"({{"type":{},"name":"{}","url":"{}","installLink":"https://store.example/x"}})", type,
                           name, url.empty() ? Url() + "/files/" + name : url);
    }

    void Offer(const std::vector<std::string>& items) {
        Answer(CAMPAIGN, fmt::format(R"({{"id":"c","ads":[{}]}})", fmt::join(items, ",")));
    }

    void LaunchWithCreatives() {
        Offer({Item(1, "icon"), Item(5, "image"), Item(7, "video")});
        Launch();
        TakeRequests();
    }

    void Refresh() {
        ads->RequestAds();
        Settle();
    }

    std::vector<std::string> Reports() {
        // Reports may still be on their way when a test asks for them; without this wait they
        // would be missed.
        Settle();
        std::vector<std::string> bodies;
        for (const ServiceRequest& report : Requests(REPORT)) bodies.push_back(report.body);
        return bodies;
    }

    /// In the middle of the window, 200 across.
    static Ref<KroAdsIcon> AddIcon() {
        KroAdsIcon& icon = Spawn<Canvas>(CanvasKind::Overlay).Owner().AddChild("Icon").Add<KroAdsIcon>();
        icon.iconBackground = icon.Owner().AddChild("Frame");
        icon.iconBackground->size = {200, 200};
        AddTapCatcher(*icon.iconBackground, icon);
        icon.adsImage = icon.iconBackground->Add<BitmapImage>();
        return icon;
    }

    /// Puts the widget of that kind on screen, with its creative.
    void Show(KroAdsType type) {
        if (type == AdFullLandscape) return ads->ShowInterstitial({});
        if (type == VideoAdLandscape) return ads->ShowVideoAds({}, {});
        const Ref<KroAdsIcon> icon = AddIcon();
        icon->delay = 1;
        Step();
        ASSERT_FALSE(icon->iconBackground->IsActive());
        // Returns as soon as the icon has appeared, so the caller's next tap meets it before it
        // has settled.
        ASSERT_TRUE(AdvanceUntil([&] { return icon->iconBackground->IsActive(); }));
    }

    Ref<AdInhouseController> ads;
    const Files::Path folder = dataDir / "adinhouse";
    const Files::Path storeFile = dataDir / "kro_ads_inhouse.json";
};

TEST_F(AdsThreaded, DownloadsWhatIsMissingAndRecordsTheSlots) {
    Files::Write(folder / "kept", "x");
    Offer({Item(2, "kept"), Item(6, "video"), Item(9, "unknown")});
    Launch();

    const auto slot = [this](int type, const char* name) {
        return fmt::format(
            R"({{"id":"c","type":{},"fileName":"{}","urlRedirect":"https://store.example/x","filePath":"{}"}})", type,
            name, (folder / name).string());
    };
    EXPECT_EQ(Files::Read(storeFile),
              fmt::format(R"({{"icon":null,"banner":{},"square":null,"adFullPortrait":null,"adFullLandscape":null,)"
                          R"("videoPortrait":{},"videoLandscape":null}})",
                          slot(2, "kept"), slot(6, "video")));
    // Three entries but two downloads, as "kept" is already in the folder. The entry of type 9 is
    // fetched like the video, yet takes no slot in the store file.
    EXPECT_THAT(Requests("/files"), SizeIs(2));
    EXPECT_FALSE(Requests("/files").at(0).headers.contains("authorization"));

    const KroAdsStore store = FromJson<KroAdsStore>(*Files::Read(storeFile)).value();
    EXPECT_TRUE(store.GetBannerAd() && store.GetVideoAd(ScreenOrientation::Portrait));
    EXPECT_FALSE(store.GetIconAd() || store.GetSquareAd() || store.GetVideoAd(ScreenOrientation::PortraitUpsideDown) ||
                 store.GetInterstitialAd(ScreenOrientation::Portrait));

    EXPECT_TRUE(ads->IsVideoRewardAdsReady());
    EXPECT_FALSE(ads->IsInterstitialAdsReady());
    // Having the file is not enough: a video counts as ready only while the device is online.
    Simulated(platform).device.isOnline = false;
    EXPECT_FALSE(ads->IsVideoRewardAdsReady());
    Files::Remove(folder / "kept");
    EXPECT_FALSE(ads->GetAdsData(Banner));
}

TEST_F(AdsThreaded, ACampaignCanNeitherChooseAPathNorReadALocalFile) {
    const TempDir outside;
    Files::Write(outside / "secret", "secret");
    const std::string localFile = "file://" + (outside / "secret").string();
    const std::string good = Url() + "/files/good";
    Redirect("/moved", localFile);
    Answer("/missing", "Not here", 404);
    // The first five entries have an address that answers, so their names alone must get them
    // refused. The next three have plain names and fail by their address.
    Offer({Item(1, "../escaped", good), Item(1, (outside / "secret").string(), good), Item(1, "..", good),
           Item(1, "", good), Item(1, "a\\u0000b", good), Item(2, "direct", localFile),
           Item(3, "moved", Url() + "/moved"), Item(4, "missing", Url() + "/missing"), Item(5, "good")});
    Launch();

    // Five names and three addresses make 8 errors, and the ninth entry still arrives: one refusal
    // does not stop the rest.
    EXPECT_THAT(errors.Take(), SizeIs(8));
    EXPECT_THAT(Files::List(folder, Files::Depth::Tree), ElementsAre(folder / "good"));
    EXPECT_FALSE(Files::Exists(dataDir / "escaped"));
    EXPECT_EQ(Files::Read(outside / "secret"), "secret");
    EXPECT_FALSE(ads->GetAdsData(Icon));
}

TEST_F(AdsThreaded, AFailedCampaignEmptiesTheStoreButNotItsFile) {
    LaunchWithCreatives();
    // An empty answer with status 200 counts as a failure just as a 500 does. Either empties the
    // store in memory, and loading the file brings the slots back.
    for (const int status : {200, 500}) {
        Answer(CAMPAIGN, "", status);
        Refresh();
        EXPECT_FALSE(ads->IsVideoRewardAdsReady());
        ads->LoadKroAdsData();
        EXPECT_TRUE(ads->IsVideoRewardAdsReady());
    }
    // A file that does not parse logs an error and leaves the slots already loaded as they were.
    Files::Write(storeFile, "garbage");
    ads->LoadKroAdsData();
    errors.Expect("parse error");
    EXPECT_TRUE(ads->IsVideoRewardAdsReady());
}

TEST_F(AdsThreaded, ThirtyCreativesAreClearedAtStart) {
    for (int i = 0; i < 29; ++i) Files::Write(folder / std::to_string(i), "x");
    // 29 files are below the limit of 30 and all stay. One more reaches it, and the start then
    // clears the whole folder, not just the excess.
    AdInhouseController::RemoveFile(folder, 30);
    EXPECT_THAT(Files::List(folder), SizeIs(29));
    Files::Write(folder / "last", "x");
    Launch();
    EXPECT_THAT(Files::List(folder), IsEmpty());
}

TEST_F(AdsThreaded, AVideoRewardsOnceAfterFifteenRealSecondsWhateverTheGameDoes) {
    LaunchWithCreatives();
    Time::SetScale(0);
    ads->ShowVideoAds(Hear("reward"), Hear("closed"));
    Scenes().Load("Test");
    Advance(14.8);
    const Ref<KroVideoAds> ad = Find<KroVideoAds>();
    // 0.2 s of the 15 remain, and the text rounds that up to 1.
    EXPECT_EQ(ad->countDownText->Text(), "1");
    EXPECT_GT(ad->videoPlayer->Bounds().size.x + ad->videoPlayer->Bounds().size.y, 0);
    EXPECT_FALSE(ad->closeBtn->IsActive() || ad->installBtn->IsActive());
    EXPECT_THAT(heard, IsEmpty());

    Advance(0.5);
    EXPECT_THAT(Heard(), ElementsAre("reward"));
    EXPECT_TRUE(ad->closeBtn->IsActive() && ad->installBtn->IsActive() && !ad->countDownCircle->IsLive());
    // A long wait past the end: had the reward come again, the next Heard() would hold it beside
    // "closed".
    Advance(20);
    ad->OnClickClose();
    EXPECT_THAT(Heard(), ElementsAre("closed"));
    EXPECT_FALSE(ad);
    EXPECT_THAT(Reports(), ElementsAre(R"({"campId":"c","act":1,"type":7})"));
    EXPECT_THAT(Requests(CAMPAIGN), SizeIs(1));
}

TEST_F(AdsThreaded, AnImageCountsDownFromFiveAndReportsOneClick) {
    LaunchWithCreatives();
    ads->Events().OnAdClickEvent.Connect(*ads, [this](const KroAdsData& data) { Hear("click")(data.fileName); });
    ads->ShowInterstitial({});
    // Half a second in, each check falls in the middle of a second: 4.5 s remain, shown as 5 with
    // the circle at 5/5, then 3.5 s as 4 at 4/5. The loop ends at 5.5 s, when the close button
    // must be there.
    Advance(0.5);
    KroInterstitialAds& ad = *Find<KroInterstitialAds>();
    EXPECT_TRUE(ad.adsImage->HasPicture());
    for (int left = 5; left > 0; --left, Advance(1)) {
        EXPECT_EQ(ad.countDownText->Text(), std::to_string(left));
        EXPECT_FLOAT_EQ(ad.countDownCircle->fillAmount, static_cast<float>(left) / 5);
        EXPECT_FALSE(ad.closeBtn->IsActive());
    }
    EXPECT_TRUE(ad.closeBtn->IsActive());

    ad.OnClickAds();
    ad.OnClickAds();
    // Both clicks raise the event and open the store, but only the first is reported, hence a
    // single "act":2 after the "act":1 of the showing.
    EXPECT_THAT(Heard(), ElementsAre("click image", "click image"));
    EXPECT_THAT(Simulated(platform).device.openedUrls, AllOf(SizeIs(2), Each("https://store.example/x")));
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("act":1)"), R"({"campId":"c","act":2,"type":5})"));
}

TEST_F(AdsThreaded, AShowThatFailsRaisesItsEventAndAsksForACampaign) {
    // Type 6 is the portrait video, which does not stand in for the landscape one, so ShowVideoAds
    // has nothing to load and fails.
    Offer({Item(1, "icon"), Item(6, "video")});
    Launch();
    TakeRequests();
    ads->Events().OnAdLoadFailEvent.Connect(*ads, [this](const auto& failure) { heard.push_back(failure.what()); });
    ads->Events().OnAdOpenFailEvent.Connect(*ads, [this](auto&, auto& failure) { heard.push_back(failure.what()); });

    ads->ShowVideoAds(Hear("reward"), Hear("closed"));
    ads->OnShowIconAd([](const KroAdsData&) { throw std::runtime_error("broken"); });
    EXPECT_THAT(Heard(), ElementsAre("Load Ad VideoAdLandscape failed", "broken"));
    EXPECT_THAT(Reports(), ElementsAre(R"({"campId":"c","act":1,"type":1})"));
    EXPECT_THAT(Requests(CAMPAIGN), SizeIs(2));
}

TEST_F(AdsThreaded, AnIconLooksOnceAfterItsDelay) {
    Launch();
    // This one looks while there is no campaign and finds nothing. The creative that arrives later
    // must not bring it up, as it does not look again.
    const Ref<KroAdsIcon> early = AddIcon();
    Advance(11);
    Offer({Item(1, "icon")});
    Refresh();
    const Ref<KroAdsIcon> icon = AddIcon();
    Advance(9.9);
    EXPECT_FALSE(icon->iconBackground->IsActive());
    Advance(0.2);
    EXPECT_TRUE(icon->iconBackground->IsActive());
    EXPECT_FALSE(early->iconBackground->IsActive());

    Settle();
    // The early icon has no creative, so its tap opens nothing; the other's two taps open the
    // store twice and report one click.
    for (KroAdsIcon* tapped : {early, icon, icon}) tapped->OnClickAds();
    EXPECT_THAT(Simulated(platform).device.openedUrls, SizeIs(2));
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("act":1,"type":1)"), HasSubstr(R"("act":2,"type":1)")));
}

/// Each widget, as it comes up under a finger.
class AdTaps : public AdsThreaded, public WithParamInterface<KroAdsType> {};

TEST_P(AdTaps, CountOnlyOnceTheAdHasSettledAndTheFirstIsReported) {
    LaunchWithCreatives();
    const std::vector<std::string>& opened = Simulated(platform).device.openedUrls;
    // Such as the win panel's, which the ad comes up in front of.
    int buttonTaps = 0;
    Object& button = Spawn<Canvas>(CanvasKind::Overlay).Owner().AddChild("Button");
    button.size = {400, 200};
    button.Add<Button>(Action{"Panel::OnClick", [&buttonTaps] { ++buttonTaps; }});

    constexpr int EARLY_FINGER = 1;
    Touch(PointerEvent::Phase::Down, MIDDLE, EARLY_FINGER);
    Show(GetParam());
    Tap(MIDDLE);
    EXPECT_THAT(opened, IsEmpty()) << "a tap on its first frame opened the store";
    Advance(SETTLE_SECONDS);
    // The held finger lifts only now, over a settled ad that would take a fresh tap. It must count
    // for neither the ad nor the button, since the ad came up between its press and its release.
    Touch(PointerEvent::Phase::Up, MIDDLE, EARLY_FINGER);
    EXPECT_THAT(opened, IsEmpty()) << "a finger that was down before it came up opened the store";
    EXPECT_EQ(buttonTaps, 0) << "a finger that was down before it came up tapped what it covers";

    Tap(MIDDLE);
    Tap(MIDDLE);
    EXPECT_THAT(opened, ElementsAre("https://store.example/x", "https://store.example/x"));
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("act":1)"), fmt::format(R"({{"campId":"c","act":2,"type":{}}})",
                                                                            static_cast<int>(GetParam()))));
}

TEST_F(AdsThreaded, TheIconSettlesAgainEachTimeItsScreenIsShown) {
    LaunchWithCreatives();
    const std::vector<std::string>& opened = Simulated(platform).device.openedUrls;
    Show(Icon);
    const Ref<KroAdsIcon> icon = Find<KroAdsIcon>();
    Object& screen = *icon->Owner().Parent();
    for (std::size_t showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        Tap(MIDDLE);
        EXPECT_THAT(opened, SizeIs(showing - 1)) << "a tap as it came up opened the store";
        Advance(SETTLE_SECONDS);
        Tap(MIDDLE);
        EXPECT_THAT(opened, SizeIs(showing));

        screen.SetActive(false);
        // Lets a frame pass with the screen off, so that the icon is really hidden before it is
        // shown again.
        Step();
        screen.SetActive(true);
        Step();
        ASSERT_TRUE(icon->iconBackground->IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Each, AdTaps, Values(AdFullLandscape, VideoAdLandscape, Icon),
                         [](const auto& info) { return NameOf(info.param); });

// A source whose readiness the test sets and whose shows only call onShow. It drops the callbacks
// that it is given, and onShow must be set before a show, since calling an empty std::function
// throws.
class OutsideSource final : public SampleAdsController {
public:
    bool isReady = false;
    std::function<void()> onShow;

    bool IsVideoRewardAdsReady() override { return isReady; }
    bool IsInterstitialAdsReady() override { return isReady; }
    void ShowVideoAds(std::function<void()>, std::function<void()>) override { onShow(); }
    void ShowInterstitial(std::function<void()>) override { onShow(); }
};

TEST_F(AdsThreaded, TheRouterTriesThePreferredSideFirstAndThenTheOther) {
    auto& router = Spawn<CustomAdsController>();
    router.adInhouseController = ads;
    router.Owner().Add<SampleMAXAdsController>();
    auto& hidden = router.Owner().AddChild("Hidden").Add<OutsideSource>();
    hidden.isReady = true;
    // Ready but inactive, so the router must pass it over; it has no onShow, and picking it would
    // throw.
    hidden.Owner().SetActive(false);
    auto& outside = router.Owner().AddChild("Group").AddChild("Outside").Add<OutsideSource>();
    outside.onShow = Hear("outside");
    ads->Events().OnAdOpenedEvent.Connect(*ads, [this](const KroAdsData&) { heard.push_back("inhouse"); });
    LaunchWithCreatives();
    KroCore::Instance().settings.logRuntime = true;

    struct Case {
        const char* answer;
        bool hasInhouse, hasOutside;
        std::string shown;
        std::size_t campaignRequests;
        std::string warnings;
    };
    // Answer "0" tries in-house first; the others here, "-1" and "garbage" included, try outside
    // first. With "0" and no in-house creative, the failed try still asks for a campaign before
    // outside is shown, hence 1. With "1" and nothing outside, the warning is logged and in-house
    // takes over.
    const Case cases[] = {
        {"0", true, true, "inhouse", 1, ""},
        {"0", false, true, "outside", 1, ""},
        {"0", false, false, "", 1, "No Ads OutHouse"},
        {"1", true, true, "outside", 0, ""},
        {"-1", true, true, "outside", 0, ""},
        {"garbage", true, true, "outside", 0, ""},
        {"1", true, false, "inhouse", 1, "No Ads OutHouse"},
        {"1", false, false, "", 1, "No Ads OutHouseNo Ads Inhouse"},
    };
    std::string warnings;
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings += line;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.answer, c.hasInhouse, c.hasOutside));
        Answer(SOURCE, c.answer);
        c.hasInhouse ? Offer({Item(5, "image"), Item(7, "video")}) : Answer(CAMPAIGN, "");
        Refresh();
        // Drops what Refresh itself requested, so that the counts below cover just the two shows.
        TakeRequests();
        outside.isReady = c.hasOutside;
        EXPECT_EQ(router.IsRewardVideoAdsReady(), c.hasInhouse || c.hasOutside);
        EXPECT_EQ(router.IsInterstitialReady(), c.hasInhouse || c.hasOutside);

        router.ShowVideoAds({}, {});
        router.ShowInterstitial(Hear("completed"), {});
        using Lines = std::vector<std::string>;
        // The outside source never calls its callbacks, so there "completed" has to come from the
        // router, without waiting for the ad to end.
        EXPECT_EQ(Heard(), (c.shown.empty() ? Lines() : Lines{c.shown, c.shown, "completed"}));
        EXPECT_THAT(Requests(CAMPAIGN), SizeIs(2 * c.campaignRequests));
        EXPECT_EQ(std::exchange(warnings, ""), c.warnings);
        EXPECT_EQ(Requests(SOURCE + std::string("?type=7")).size() + Requests(SOURCE + std::string("?type=5")).size(),
                  2);
    }
}

}  // namespace
}  // namespace sizzlyn
