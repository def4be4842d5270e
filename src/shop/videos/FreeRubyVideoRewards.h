#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace sizzlyn {

class AdsRewardController;

/// The menu's button that opens the video ladder.
class FreeRubyVideoRewards final : public Component {
public:
    Template<AdsRewardController> adsRewardPanel;
    Ref<Object> notification;

    /// Shows the badge while a video may be watched.
    void RewardCheck() const;
    void OnClickShowAdsPanel() const;

private:
    void OnStart() override;
};

}  // namespace sizzlyn
