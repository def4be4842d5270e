#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

class Button;
class Label;

/// The tile of the shop's ruby tab that pays a few rubies for a video.
class ShopVideoController final : public Component {
public:
    static constexpr int FEWEST_RUBIES = 2;
    static constexpr int MOST_RUBIES = 4;

    std::string adsName = "menuRewardRuby";
    Ref<Label> statusText;
    Ref<Button> watchBtn;

    void OnClickClaim();
    /// Starts a new cool-down.
    void ResetTime();

private:
    /// Asks the ads manager once, as each ask counts as a video offered.
    void OnCreate() override;
    /// The countdown stops while another tab is open, so it is taken up again each time.
    void OnEnable() override;

    void RestartCountdown();
    void Tick() const;
    void OnEarnReward();

    bool isCounting = false;
};

}  // namespace sizzlyn
