#pragma once

#include "engine/scene/Singleton.h"
#include "sdk/ads/KroAdManager.h"

namespace sizzlyn {

/// A ready-made router for a game that has no rules of its own about ads.
class CustomAdsController final : public KroAdManager, public Singleton<CustomAdsController> {
public:
    static Ref<CustomAdsController> Instance() { return instance; }

private:
    void OnStart() override {
        KroAdManager::OnStart();
        ClaimInstance(Lifetime::App);
    }
};

}  // namespace sizzlyn
