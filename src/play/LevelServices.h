#pragma once

#include <functional>
#include <string_view>

/// What level play asks of the shop and the menus. Each is found by type or handed over as a template, and play goes on
/// without one that is absent.
namespace sizzlyn {

/// When an interstitial is asked for.
namespace InterstitialKind {
inline constexpr int PAUSE = 0;
inline constexpr int AFTER_LEVEL = 1;
}  // namespace InterstitialKind

class ILevelAds {
public:
    virtual ~ILevelAds() = default;

    virtual bool IsRewardVideoAdsReady() = 0;
    virtual bool CanShowAds(std::string_view adsName) = 0;
    virtual void ShowVideoReward(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) = 0;
    virtual void OnWatchAdsCompleted(std::string_view adsName) = 0;
    virtual void ResetTimeStamp() = 0;

    /// Every call counts towards the next interstitial of that `InterstitialKind`.
    virtual bool CanShowIntersAds(int chapter, int level, int kind) = 0;
    /// The action may be empty.
    virtual void ShowInterstitial(std::function<void()> onIntersAdsClosed) = 0;
};

/// A popup that offers a continue. It ends with exactly one of `GameController`'s answers to such an offer.
class IContinueOffer {
public:
    virtual ~IContinueOffer() = default;
    virtual void Init(int itemId) = 0;
};

class IStarterPackOffer {
public:
    virtual ~IStarterPackOffer() = default;
    /// Opens the pack if it may be shown now, and answers whether it did.
    virtual bool OfferStarterPack(std::function<void()> onClose) = 0;
};

class IFlashSaleOffer {
public:
    virtual ~IFlashSaleOffer() = default;
    /// Opens the sale if it may be shown now, and answers whether it did.
    virtual bool OfferFlashSale(std::function<void()> onClose) = 0;
};

class IShopWindow {
public:
    static constexpr int RUBY_TAB = 3;

    virtual ~IShopWindow() = default;
    virtual void OpenShopPanel(int panelIndex) = 0;
    virtual void SetOnShopClose(std::function<void()> action) = 0;
};

/// The main menu, which keeps track of what is in front.
class IMenuTabs {
public:
    /// A booster's tutorial or an offer is up.
    static constexpr int POPUP_TAB = 5;

    virtual ~IMenuTabs() = default;
    virtual void setIndexTab(int index) = 0;
};

/// The level selection.
class ILevelStarter {
public:
    virtual ~ILevelStarter() = default;
    virtual void OnClickPlay() = 0;
};

}  // namespace sizzlyn
