/*
 * Names the kinds of creative and picks the full-screen kinds by the window's shape. The size is
 * read at each call, so a window of 800 by 600 that becomes 600 by 800 gets the portrait kind next
 * time.
 */
#include "sdk/ads/KroAdsType.h"

#include "engine/draw/Screen.h"

namespace sizzlyn {
namespace {

bool IsLandscape() {
    return Screen::Size().x >= Screen::Size().y;
}

}  // namespace

std::string NameOf(KroAdsType type) {
    switch (type) {
        case KroAdsType::Icon: return "Icon";
        case KroAdsType::Banner: return "Banner";
        case KroAdsType::Square: return "Square";
        case KroAdsType::AdFullPortrait: return "AdFullPortrait";
        case KroAdsType::AdFullLandscape: return "AdFullLandscape";
        case KroAdsType::VideoAdPortrait: return "VideoAdPortrait";
        case KroAdsType::VideoAdLandscape: return "VideoAdLandscape";
    }
    // Reached for a number outside the enum: 9 becomes "9".
    return std::to_string(static_cast<int>(type));
}

KroAdsType InterstitialKindForScreen() {
    return IsLandscape() ? KroAdsType::AdFullLandscape : KroAdsType::AdFullPortrait;
}

KroAdsType VideoKindForScreen() {
    return IsLandscape() ? KroAdsType::VideoAdLandscape : KroAdsType::VideoAdPortrait;
}

}  // namespace sizzlyn
