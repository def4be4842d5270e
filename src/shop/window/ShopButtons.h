#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "foundation/data/content/LevelId.h"
#include "shop/packs/PackContents.h"
#include "shop/window/ShopPackController.h"

/// The shop's simpler buttons.

namespace sizzlyn {

class UIView;

/// A pile of the ruby tab.
class ShopRubyBtnController final : public ShopPackController {
public:
    void OnClickBuyRuby() const;
    void OnClickShowMore() const;
};

/// A pile of rubies on a popup of its own, which goes with the purchase.
class BuyRubyBtnController final : public Component {
public:
    PackContents contents;
    Ref<Object> rootPanel;

    void OnClick() const;
};

/// Ends the interstitials for good. It shows only for a player who still gets them.
class ShopRemoveAds final : public Component {
public:
    void OnBtnBuyClick() const;
    /// The flag is in the save, so there is nothing to fetch from a store.
    void RestoreNonConsumed() const {}
    Routine DelayDeactive() const;

private:
    void OnStart() override { ShowIfOnSale(); }
    void ShowIfOnSale() const;
};

/// The menu's button for the subscription's panel.
class SubscribeController final : public Component {
public:
    static constexpr LevelId BEGINS_AFTER{1, 15};

    Ref<Object> subscribeBtn;
    Template<UIView> subcribePanel;

    void SetSubscribeBtnActive(bool isActive) const { subscribeBtn->SetActive(isActive); }
    void OnClickSubscribe() const;

private:
    void OnStart() override;
};

}  // namespace sizzlyn
