#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/ads/IAdsInterface.h"

namespace sizzlyn {

class AdInhouseController;
enum class AdSourceType;

/// Routes each full-screen ad to the in-house ads or to an outside source, whichever the back end wants tried first.
/// The outside sources are the other `IAdsInterface` components in and below its object.
///
/// A show may end with no callback at all: while logged out, or when no source has an ad.
class KroAdManager : public Component {
public:
    Ref<AdInhouseController> adInhouseController;

    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    /// For a subclass with quotas by placement.
    virtual bool CanShowAds(std::string_view /*adsName*/) { return true; }

    virtual void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed);
    /// `OnShowCompleted` runs as soon as a source has been told to show.
    virtual void ShowInterstitial(std::function<void()> OnShowCompleted, std::function<void()> onAdClosed);

protected:
    /// Collects the outside sources. A subclass that overrides it calls it first.
    void OnStart() override;

private:
    enum class Format { Video, Interstitial };

    static bool IsReady(IAdsInterface& source, Format format);
    void CollectSources(const Object& object);
    IAdsInterface* ReadyOutsideSource(Format format) const;
    /// Asks for a new campaign when there is none.
    IAdsInterface* ReadyInhouseSource(Format format) const;
    IAdsInterface* ChooseSource(Format format, AdSourceType preferred) const;

    std::vector<Ref<IAdsInterface>> adOutHouseController;
};

}  // namespace sizzlyn
