/*
 * Plays the SDK demo through the Driver: first its adverts, then its gift codes against a local
 * server that two games use in turn.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "platform/time/SystemClock.h"
#include "services/LocalServices.h"
#include "tests/support/Journey.h"
#include "tools/dev/demo/SdkDemo.h"

namespace sizzlyn {
namespace {

constexpr std::string_view CLOSE_AD = "FullScreenAd::OnClickClose";
constexpr std::string_view SHOW_VIDEO = "TestAdsController::ShowVideoAds";

// Both pictures must have the same size, as the length compared is taken from the first alone.
bool Differ(const Bitmap& a, const Bitmap& b) {
    return std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Bitmap::Pixel)) != 0;
}

class SdkDemo : public Journey {
protected:
    SdkDemo() : Journey({.app = {.size = {640, 360}}}) {}
};

TEST_F(SdkDemo, EveryAdCanBeWatchedTappedAndClosed) {
    OpenSdkDemo(game);
    game.TapAction("KroAdsIcon::OnClickAds");

    game.TapAction(SHOW_VIDEO);
    game.Advance(0.5);
    const Bitmap earlier = game.Capture();
    game.Advance(0.3);  // Within one second of the countdown, so only the video can have changed.
    EXPECT_TRUE(Differ(earlier, game.Capture()));
    EXPECT_FALSE(game.Look().TappableFor(SHOW_VIDEO));
    EXPECT_FALSE(game.Look().TappableFor(CLOSE_AD));
    // The button could not be tapped a moment ago, so TapAction has to wait until it can be.
    game.TapAction(CLOSE_AD);

    game.TapAction("TestAdsController::ShowInterstitial");
    game.TapAction("FullScreenAd::OnClickAds");
    game.TapAction(CLOSE_AD);
    // One comes from the icon and one from the tap on the interstitial.
    EXPECT_THAT(game.Simulation().device.openedUrls, testing::SizeIs(2));
}

TEST(SdkBackend, TwoGamesThatShareAServerShareItsGiftCodes) {
    ErrorLog errors;
    const SystemClock clock;
    const LocalServices server(clock);
    // The server outlives both games, so the first claims the codes and the second is refused all
    // 5 of them.
    for (const std::size_t refusals : {0, 5}) {
        Driver game({.app = {.backendUrl = server.Url()}, .seed = refusals});
        OpenSdkDemo(game);
        game.Advance(1);
        EXPECT_EQ(errors.Take(), std::vector<std::string>(refusals, "This gift code has already been used."));
    }
}

}  // namespace
}  // namespace sizzlyn
