#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "foundation/ui/panels/Popup.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

class RewardItemController;

/// The one popup through which the main menu shows and grants a reward. It stays in the scene and is used again.
class RewardPanelController final : public Popup, public IRewardPanel {
public:
    /// Everything that is seen of the popup.
    Ref<Object> rewardPanel;
    Ref<Object> topRewardLayer;
    Ref<Object> bottomRewardLayer;
    Template<RewardItemController> itemReward;
    /// Alone, when no doubling is offered.
    Ref<Button> claimBtn;
    Ref<Button> claim1Btn;
    Ref<Button> videoRewardBtn;
    /// The prop of the booster with that id.
    std::function<Template<>(int itemId)> boosterProp;

    void Init(Reward shown) override;

    void OnClickClaim();
    void OnClickWatchAds();
    /// The back key claims too.
    void OnHide() override;
    /// Grants nothing, and does not call back.
    void HidePopup();

private:
    void OnClosed() override;
    void ShowTiles();
    void ClearTiles();
    void ShowButtons(bool offersDoubling);
    void OnEarnReward();
    void Grant();
    void IncreaseGold(int amount);
    void IncreaseRuby(int amount);
    static void IncreaseEnergy(int minutes);

    Reward reward;
    bool canClaimReward = false;
    int multiple = 1;
};

}  // namespace sizzlyn
