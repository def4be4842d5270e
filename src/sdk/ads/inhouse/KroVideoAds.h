#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/VideoPlayer.h"
#include "sdk/ads/inhouse/FullScreenAd.h"

namespace sizzlyn {

/// A full-screen video. The reward follows the fifteen-second countdown, not the video, so the player gets it even when
/// the file will not play.
class KroVideoAds final : public FullScreenAd {
public:
    Ref<VideoPlayer> videoPlayer;
    Ref<Object> installBtn;

    std::function<void()> onUserEarnedReward;

    static void Spawn(const Template<KroVideoAds>& widget, KroAdsData data, std::function<void()> onUserEarnedReward,
                      std::function<void()> onClose);
    void Init(KroAdsData data, std::function<void()> earned, std::function<void()> closed);

private:
    void OnStart() override;
    Routine EarnReward();
};

}  // namespace sizzlyn
