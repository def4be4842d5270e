#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "play/panels/EndPanel.h"

namespace sizzlyn {

class Button;
class ComboTextController;
class Label;

/// Closes a won level: deals out a card for the gold and one for the key, and offers a video that doubles the gold.
class WinPanelController : public EndPanel {
public:
    static constexpr std::string_view ADS_NAME = "x2Win";

    Ref<Animator> cardsAnimator;
    Ref<Object> keyCard;
    Ref<Label> goldText;
    Ref<Label> x2CoinText;
    Ref<Button> videoRewardBtn;
    /// Holds the video button and the one to continue, and keeps what is shown of them centred.
    Ref<Object> buttons;
    Template<ComboTextController> goldTextPrefab;

    virtual void Init(int goldCollected, int xpReward);
    void OnClickContinue();
    void OnHide() override { OnClickContinue(); }
    void OnClickShowRewardedVideo();
    void OnEarnReward();

private:
    Routine Reveal(int gold);
    static bool CanOfferVideo();

    bool isClaimX2 = false;
};

}  // namespace sizzlyn
