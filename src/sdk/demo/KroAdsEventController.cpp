#include "sdk/demo/KroAdsEventController.h"

#include "engine/json/Json.h"
#include "platform/base/Log.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

namespace sizzlyn {

void KroAdsEventController::OnStart() {
    AdInhouseController::AdEvents& events = AdInhouseController::Events();
    events.OnAdOpenedEvent.Connect(*this, [](const KroAdsData& ad) { Log::Info("Opened Ad: {}", ToJson(ad)); });
    events.OnAdCloseEvent.Connect(*this, [](const KroAdsData& ad) { Log::Info("Close Ad: {}", ToJson(ad)); });
    events.OnAdClickEvent.Connect(*this, [](const KroAdsData& ad) { Log::Info("Click Ad: {}", ToJson(ad)); });
    events.OnAdLoadFailEvent.Connect(*this, [](const std::exception& failure) { Log::Info("{}", failure.what()); });
    events.OnAdOpenFailEvent.Connect(*this, [](const KroAdsData& ad, const std::exception& failure) {
        Log::Error("Open Ad {} fail: {}", ad.fileName, failure.what());
    });
}

}  // namespace sizzlyn
