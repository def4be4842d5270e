#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "platform/base/Math.h"
#include "play/LevelServices.h"

namespace sizzlyn {

class EndGameItemPanel;
class PurchaseProp;
class GameController;
class Image;
class Label;
class OfferCycle;

/// The offer to go on with a level that has stopped short: by a booster from stock, by one bought for rubies, or less
/// generously for a video. It gives the level exactly one answer.
class BuyOrWatchAdsItemPanel final : public Popup, public IContinueOffer {
public:
    static constexpr int PRICE = 40;

    std::string adsName;
    Ref<Label> tittle;
    Ref<Label> rubyText;
    Ref<Object> rubyBar;

    /// The side of the booster.
    Ref<Object> buyOrUseItem;
    Ref<Image> itemIcon;
    Ref<Label> descriptionText;
    Ref<Label> itemQuantity;
    Ref<Object> useItem;
    Ref<Object> buyItem;

    /// The side of the video.
    Ref<Object> freeItem;
    Ref<Image> itemIconAds;
    Ref<Label> adsDescriptionText;

    Ref<OfferCycle> offers;
    Template<PurchaseProp> propPrefab;

    /// Freezes the game, which the level lets run again.
    void Init(int id) override;
    void UpdateDisplay() const;
    void UpdateRubyText() const;

    void OnClickBuyAndUseItem();
    void OnClickUseItem();
    void OnClickWatchAds();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }
    /// One step of the offers for a player who is short of rubies.
    void ShowPackInGame() const;

    /// Only for show: the caller adds the rubies or boosters.
    void IncreaseGem(Vec3 from, int totalGem);
    void IncreaseItem(const Object& parent);

private:
    /// An offer that is taken adds to the stock without a word.
    void OnUpdate() override;

    void ShowStock() const;
    void OnEarnReward();
    /// Every way out: the use, the buy, the video's reward, the close button and the back key.
    bool Leave();
    void Continue(int amount) const;
    Routine SendRubies(Vec3 from, int count);

    int itemId = 0;
    Ref<GameController> game;
    Ref<EndGameItemPanel> endGameItemPanel;
};

}  // namespace sizzlyn
