#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Singleton.h"
#include "foundation/data/StartupHooks.h"
#include "foundation/data/content/LevelId.h"
#include "foundation/data/content/PlayerClassifyData.h"
#include "foundation/data/save/SaveFile.h"
#include "platform/base/Log.h"
#include "play/LevelServices.h"
#include "sdk/ads/KroAdManager.h"
#include "shop/ads/AdTokens.h"
#include "shop/ads/AdsData.h"

namespace sizzlyn {

/// The game's one ads manager: it limits each rewarded-video placement by a quota and a cool-down, decides when an
/// interstitial may come, and has the SDK's router show them.
///
///     if (ads.CanShowAds(name)) ads.ShowVideoReward(Guard([this] { ads.OnWatchAdsCompleted(name); Grant(); }), {});
class AdsController final : public KroAdManager, public Singleton<AdsController>, public ILevelAds, public IAdsStartup {
public:
    static constexpr std::string_view FILE_NAME = "ads_data.dat";
    /// No video is offered until this level has been won.
    static constexpr LevelId VIDEOS_BEGIN_AFTER{1, 3};
    /// A moment for an interstitial, beside those of `InterstitialKind`.
    static constexpr int LEVEL_LOST = 2;

    static inline const Ref<AdsController>& Instance = instance;

    /// `InitAds` replaces them with those of the player's class.
    std::vector<AdsSetting> adsSettings;
    AdTokens tokens;

    void InitAds() override;
    /// Whether an ad covers the game now: one of the back end's own, or one of the mediation's.
    static bool IsAdOnScreen();

    // Rewarded videos
    bool IsRewardVideoAdsReady() override;
    /// A yes is reported to analytics as an offer.
    bool CanShowAds(std::string_view adsName) override;
    /// Checks no quota. Neither callback runs offline, when no ad comes, or while another is on its way.
    void ShowVideoReward(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override;
    void OnWatchAdsCompleted(std::string_view adsName) override;
    void ResetAdsCount(std::string_view adsName) { adsDataCollection.ResetAdsCount(adsName); }
    /// Minutes.
    int GetAdsCooldown(std::string_view adsName) const;
    AdsSetting GetAdsSettingByName(std::string_view name) const { return SettingNamed(adsSettings, name); }

    // Interstitials
    bool CanShowIntersAds(int chap, int Level, int type) override;
    using KroAdManager::ShowInterstitial;
    void ShowInterstitial(std::function<void()> onIntersAdsClosed) override;
    void ResetTimeStamp() override { timeStamp = Time::Now(); }

private:
    void OnCreate() override;

    void LoadAdsData();
    void ResetData();
    void SaveAdsData() { file->Save(adsDataCollection); }
    /// Counts the moment, and tells whether enough of its kind have gone by.
    bool IsTurnOf(int type);
    void CountInterstitial();
    void BeginAdBreak();

    std::optional<SaveFile> file;
    AdsDataCollection adsDataCollection;
    /// No interstitial comes before `InitAds` has set it.
    std::optional<AdsFullCondition> adsFullCondition;
    Ref<Object> adBreak;
    int adsfullshowNumber = 0;
    int AdsFullConditionWinCount = 0;
    int AdsFullConditionFailCount = 0;
    int AdsFullConditionPauseCount = 0;
    /// Game time of the last interstitial.
    double timeStamp = -1000;
};

}  // namespace sizzlyn
