#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "sdk/ads/inhouse/KroAdsStore.h"

namespace sizzlyn {

class BitmapImage;

/// What every widget that shows a creative has in common.
class AdWidget : public Component {
protected:
    /// Only a widget's first tap is reported.
    void ReportClick();
    /// False when the creative's file is missing or is no picture.
    bool LoadPicture(BitmapImage& image) const;

    std::optional<KroAdsData> adsData;

private:
    bool shouldUpdateAdsStatus = false;
};

}  // namespace sizzlyn
