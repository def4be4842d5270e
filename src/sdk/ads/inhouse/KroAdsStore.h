#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/json/Fields.h"
#include "platform/storage/Files.h"
#include "sdk/ads/Campaign.h"

namespace sizzlyn {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

/// A creative that has been downloaded.
struct KroAdsData {
    std::string id;  ///< Of its campaign.
    KroAdsType type{};
    std::string fileName;
    std::string urlRedirect;
    std::string filePath;

    bool IsAdsAvaiable() const { return !filePath.empty() && Files::Exists(filePath); }
    const std::string& GetAdsPath() const { return filePath; }

    void ListFields(Fields& field);
};

/// Which creative fills the slot of each kind. A slot whose file has gone reads as empty.
class KroAdsStore {
public:
    using Slot = std::optional<KroAdsData>;

    Slot GetAdsData(KroAdsType type) const;
    Slot GetIconAd() const { return GetAdsData(KroAdsType::Icon); }
    Slot GetBannerAd() const { return GetAdsData(KroAdsType::Banner); }
    Slot GetSquareAd() const { return GetAdsData(KroAdsType::Square); }
    /// Only the two upright orientations have creatives.
    Slot GetInterstitialAd(ScreenOrientation orientation) const;
    Slot GetVideoAd(ScreenOrientation orientation) const;

    /// An item of an unknown kind is ignored.
    void UpdateAdsData(const Campaign& campaign, const AdsItem& item, const Files::Path& adsFolder);

    void ListFields(Fields& field);

private:
    static constexpr std::array SLOT_NAMES{
        "icon", "banner", "square", "adFullPortrait", "adFullLandscape", "videoPortrait", "videoLandscape"};

    static std::optional<std::size_t> IndexOf(KroAdsType type);
    Slot Oriented(ScreenOrientation orientation, KroAdsType portrait, KroAdsType landscape) const;

    std::array<Slot, SLOT_NAMES.size()> slots;
};

}  // namespace sizzlyn
