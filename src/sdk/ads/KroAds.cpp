/*
 * Turns the back end's ad requests into calls with callbacks. A campaign comes back parsed. The
 * other two requests answer with text, which the report drops and the source query turns into an
 * enum value.
 */
#include "sdk/ads/KroAds.h"

#include "sdk/base/Notify.h"
#include "sdk/base/Text.h"
#include "sdk/net/KroApi.h"

namespace sizzlyn::KroAds {

void RequestAdsCampaign(AnswerCallback<Campaign> onComplete, ErrorCallback errorCallback) {
    KroApi::Send<Campaign>({KroApi::ADS, "/api/ads/request"}, std::move(onComplete), std::move(errorCallback));
}

void ActionAds(ActionAdsData::AdsActionType act, KroAdsType type, const std::string& campId,
               std::function<void()> onComplete, ErrorCallback errorCallback) {
    KroApi::SendForText(
        KroApi::Post(KroApi::ADS, "/api/ads/interact", ActionAdsData{campId, act, type}),
        [onComplete = std::move(onComplete)](const std::string&) { Notify(onComplete); }, std::move(errorCallback));
}

void GetAdSource(KroAdsType type, const std::function<void(AdSourceType)>& onComplete) {
    const auto onText = [onComplete](const std::string& text) {
        const std::optional<int> source = SdkText::ParseInteger<int>(text);
        // Text that is no integer counts as `OutHouse`. A number is cast as it is: "7" equals
        // neither enumerator, so a caller should test for `InHouse` and treat the rest alike.
        Notify(onComplete, source ? static_cast<AdSourceType>(*source) : AdSourceType::OutHouse);
    };
    KroApi::SendForText({.domain = KroApi::ADS,
                         .path = KroApi::Path("/api/ads/getAdSource?type={}", static_cast<int>(type)),
                         .timeout = KroApi::SHORT_TIMEOUT},
                        onText,
                        [onComplete](std::int64_t, const std::string&) { Notify(onComplete, AdSourceType::OutHouse); });
}

}  // namespace sizzlyn::KroAds
