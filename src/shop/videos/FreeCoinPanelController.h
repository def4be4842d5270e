/*
 * Declares a popup that needs Init after it is made, since that sets the amount and opens it.
 */
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Button;
class Label;

/// Offers some gold for one video.
class FreeCoinPanelController final : public Popup {
public:
    static constexpr std::string_view ADS_NAME = "menuRewardCoin";

    Ref<Button> videoRewardBtn;
    Ref<Label> amountText;

    void Init(int rewardAmount);
    void OnClickClaim();

private:
    void OnClosed() override;
    void OnEarnReward();

    int rewardGoldAmount = 0;
    // Stays false when the popup is closed without a video, and then no gold is paid.
    bool isEarned = false;
};

}  // namespace sizzlyn
