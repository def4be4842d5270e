/*
 * Picks the source that shows a full-screen ad. A show first asks the back end which side to
 * prefer, and a ready source is chosen and told to show only when that answer comes. The outside
 * sources are tried in the order in which they were collected, so the first ready one wins.
 */
#include "sdk/ads/KroAdManager.h"

#include "sdk/ads/KroAds.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/base/Notify.h"

namespace sizzlyn {

void KroAdManager::OnStart() {
    // Cleared first, so that another start does not list the same source twice.
    adOutHouseController.clear();
    CollectSources(Owner());
}

void KroAdManager::CollectSources(const Object& object) {
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<IAdsInterface*>(component.get());
        // The in-house controller is an `IAdsInterface` too. It is left out because it is reached
        // through its own field and has its own place in the order.
        if (source && !dynamic_cast<AdInhouseController*>(source)) adOutHouseController.emplace_back(source);
    }
    for (const auto& child : object.Children()) {
        if (child->IsSearched(Search::ActiveOnly)) CollectSources(*child);
    }
}

bool KroAdManager::IsRewardVideoAdsReady() {
    return ReadyOutsideSource(Format::Video) || adInhouseController->IsVideoRewardAdsReady();
}

bool KroAdManager::IsInterstitialReady() {
    return ReadyOutsideSource(Format::Interstitial) || adInhouseController->IsInterstitialAdsReady();
}

void KroAdManager::ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
    // The lambda owns the callbacks, since the answer may come after this method has returned.
    auto show = [this, onUserEarnedReward = std::move(onUserEarnedReward),
                 onAdClosed = std::move(onAdClosed)](AdSourceType preferred) {
        if (IAdsInterface* source = ChooseSource(Format::Video, preferred))
            source->ShowVideoAds(onUserEarnedReward, onAdClosed);
    };
    KroAds::GetAdSource(VideoKindForScreen(), Guard(std::move(show)));
}

void KroAdManager::ShowInterstitial(std::function<void()> OnShowCompleted, std::function<void()> onAdClosed) {
    auto show = [this, OnShowCompleted = std::move(OnShowCompleted),
                 onAdClosed = std::move(onAdClosed)](AdSourceType preferred) {
        IAdsInterface* source = ChooseSource(Format::Interstitial, preferred);
        if (!source) return;
        source->ShowInterstitial(onAdClosed);
        Notify(OnShowCompleted);
    };
    KroAds::GetAdSource(InterstitialKindForScreen(), Guard(std::move(show)));
}

bool KroAdManager::IsReady(IAdsInterface& source, Format format) {
    return format == Format::Video ? source.IsVideoRewardAdsReady() : source.IsInterstitialAdsReady();
}

IAdsInterface* KroAdManager::ReadyOutsideSource(Format format) const {
    for (IAdsInterface* source : adOutHouseController) {
        if (source && IsReady(*source, format)) return source;
    }
    return nullptr;
}

IAdsInterface* KroAdManager::ReadyInhouseSource(Format format) const {
    if (IsReady(*adInhouseController, format)) return adInhouseController.Get();
    // This serves a later show: the present call returns null whatever comes of the request.
    adInhouseController->RequestAds();
    return nullptr;
}

// With `InHouse` preferred, the order is in-house, outside, then null. With any other value, such
// as 7, it is outside, in-house, then null.
IAdsInterface* KroAdManager::ChooseSource(Format format, AdSourceType preferred) const {
    const auto warn = [format](std::string_view message) {
        const KroClient* client = KroClient::GetInstance();
        if (client && format == Format::Interstitial) client->LogWarning(message);
    };

    const bool isInhouseFirst = preferred == AdSourceType::InHouse;
    if (IAdsInterface* inhouse = isInhouseFirst ? ReadyInhouseSource(format) : nullptr) return inhouse;
    if (IAdsInterface* outside = ReadyOutsideSource(format)) return outside;
    warn("No Ads OutHouse");
    // In-house has already been tried above. A second try would only send the campaign request
    // again.
    if (isInhouseFirst) return nullptr;

    IAdsInterface* fallback = ReadyInhouseSource(format);
    if (!fallback) warn("No Ads Inhouse");
    return fallback;
}

}  // namespace sizzlyn
