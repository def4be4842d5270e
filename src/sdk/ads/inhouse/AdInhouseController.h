#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "sdk/ads/IAdsInterface.h"
#include "sdk/ads/inhouse/KroAdsStore.h"

namespace sizzlyn {

class KroInterstitialAds;
class KroVideoAds;

/// The maker's own ads. After each login it fetches the current campaign and keeps its creatives on the device; it
/// shows them from there, and reports each show.
class AdInhouseController : public Component, public IAdsInterface, public Singleton<AdInhouseController> {
public:
    using OpenAd = std::function<void(const KroAdsData&)>;

    struct AdEvents {
        Signal<const KroAdsData&> OnAdClickEvent;
        Signal<const KroAdsData&> OnAdOpenedEvent;
        Signal<const KroAdsData&> OnAdCloseEvent;
        Signal<const KroAdsData&, const std::exception&> OnAdOpenFailEvent;
        Signal<const std::exception&> OnAdLoadFailEvent;
    };

    Template<KroVideoAds> landscapeVideoAdsTemplate;
    Template<KroVideoAds> verticalVideoAdsTemplate;
    Template<KroInterstitialAds> landscapeInterstitialAdsTemplate;
    Template<KroInterstitialAds> verticalInterstitialAdsTemplate;

    static Ref<AdInhouseController> Instance() { return instance; }
    /// They can be listened to before there is a controller.
    static AdEvents& Events();

    // The store

    void LoadAds();
    void LoadKroAdsData();
    void SaveKroAdsData() const;
    /// Asks for the campaign and downloads what is missing. A failure empties the store, though not its file.
    void RequestAds();
    std::optional<KroAdsData> GetAdsData(KroAdsType type) const { return adsStore.GetAdsData(type); }
    /// Empties a folder that has grown to `limit` files.
    static void RemoveFile(const Files::Path& adsFolder, std::size_t limit);

    // As an ad source. A creative of either orientation counts as ready, but only the window's own is shown.

    static bool IsNetworkEnabled();
    bool IsVideoRewardAdsReady() override;
    bool IsInterstitialAdsReady() override;
    void LoadRewardedVideo() override {}
    void LoadInterstitial() override {}
    void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override;
    void ShowInterstitial(std::function<void()> onAdClosed) override;

    // Showing: `onOpenAd` puts the creative on screen

    void ShowAd(KroAdsType type, const OpenAd& onOpenAd);
    void ShowAd(const std::optional<KroAdsData>& data, const OpenAd& onOpenAd);
    void OnShowIconAd(const OpenAd& onOpenAd) { ShowAd(KroAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(const OpenAd& onOpenAd) { ShowAd(KroAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(const OpenAd& onOpenAd) { ShowAd(KroAdsType::Square, onOpenAd); }
    void OnShowInterstitialAd(const OpenAd& onOpenAd) { ShowAd(InterstitialKindForScreen(), onOpenAd); }
    void OnShowVideoAd(const OpenAd& onOpenAd) { ShowAd(VideoKindForScreen(), onOpenAd); }

    static void OnClickAd(const KroAdsData& adsData);
    static void OnCLoseAd(const KroAdsData& adsData);

private:
    void OnStart() override;

    void ApplyCampaign(const std::optional<Campaign>& campaign);
    Routine Download(Campaign campaign, AdsItem item);

    KroAdsStore adsStore;
};

}  // namespace sizzlyn
