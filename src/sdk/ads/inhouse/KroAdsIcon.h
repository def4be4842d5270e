#pragma once

#include "engine/widgets/BitmapImage.h"
#include "sdk/ads/inhouse/AdWidget.h"

namespace sizzlyn {

/// A small icon that appears some seconds after its screen has opened, if there is one to show by then. It takes no tap
/// until it has settled.
class KroAdsIcon final : public AdWidget {
public:
    Ref<BitmapImage> adsImage;
    Ref<Object> iconBackground;
    int delay = 10;  ///< Real seconds.

    void OnClickAds();

private:
    void OnStart() override;
    void OnEnable() override;
    Routine ShowAfterDelay();
    /// Each time that the icon comes up, on its own or with its screen, it settles again.
    void Shield();

    Ref<Object> shield;
    bool isShown = false;
};

}  // namespace sizzlyn
