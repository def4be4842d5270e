#pragma once

#include <functional>
#include <string>

#include "sdk/ads/Campaign.h"
#include "sdk/client/KroClient.h"

namespace sizzlyn {

/// Who is to serve a placement first. Any other number from the back end counts as `OutHouse`.
enum class AdSourceType { InHouse = 0, OutHouse = 1 };

/// The report that a creative was shown or tapped.
struct ActionAdsData {
    enum class AdsActionType { Show = 1, Click = 2 };

    std::string campId;
    AdsActionType act{};
    KroAdsType type{};

    void ListFields(Fields& field) {
        field("campId", campId);
        field("act", act);
        field("type", type);
    }
};

/// The back end's ad requests.
namespace KroAds {

void RequestAdsCampaign(AnswerCallback<Campaign> onComplete, ErrorCallback errorCallback = {});
void ActionAds(ActionAdsData::AdsActionType act, KroAdsType type, const std::string& campId,
               std::function<void()> onComplete = {}, ErrorCallback errorCallback = {});
/// A failure, or no answer within a second, is `OutHouse`. While logged out nothing is called.
void GetAdSource(KroAdsType type, const std::function<void(AdSourceType)>& onComplete);

}  // namespace KroAds
}  // namespace sizzlyn
