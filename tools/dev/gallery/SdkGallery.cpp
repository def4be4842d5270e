#include "tools/dev/demo/SdkDemo.h"
#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {
namespace {

GalleryEntry Ad(std::string name, std::string_view action, double secondsIn) {
    return {std::move(name), [=](Driver& game) {
                OpenSdkDemo(game);
                game.Advance(1);
                game.TapAction(action);
                game.Advance(secondsIn);
                game.Capture();  // A video is decoded as it is drawn, and catches up only so far at a time.
            }};
}

}  // namespace

GalleryEntries SdkGallery() {
    return {
        {"sdk_demo",
         [](Driver& game) {
             OpenSdkDemo(game);
             game.Advance(11);
         }},
        Ad("sdk_image_ad", "TestAdsController::ShowInterstitial", 2.5),
        Ad("sdk_video_ad", "TestAdsController::ShowVideoAds", 2.2),
        Ad("sdk_video_ad_rewarded", "TestAdsController::ShowVideoAds", 16.3),
    };
}

}  // namespace sizzlyn
