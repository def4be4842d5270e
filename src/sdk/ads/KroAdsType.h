#pragma once

#include <string>

namespace sizzlyn {

/// The kind of a creative, and of the slot that it fills. The back end may send numbers beyond these.
enum class KroAdsType {
    Icon = 1,
    Banner = 2,
    Square = 3,
    AdFullPortrait = 4,
    AdFullLandscape = 5,
    VideoAdPortrait = 6,
    VideoAdLandscape = 7,
};

std::string NameOf(KroAdsType type);

/// The kinds that suit the window's present shape. A square counts as landscape.
KroAdsType InterstitialKindForScreen();
KroAdsType VideoKindForScreen();

}  // namespace sizzlyn
