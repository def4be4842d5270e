#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace sizzlyn {

class BouncingIcon;
class Button;
class Label;
class TooltipController;

/// Sells a bundle of one booster for rubies. The first bundle of some boosters is free.
class ShopItemBtnController final : public Component {
public:
    static constexpr int BUNDLE = 3;

    /// Opens a popup that points at the buy button, and runs `onClick` when the player taps there.
    using Tutorial = std::function<void(int itemId, Object& buyButton, std::function<void()> onClick)>;

    int itemId = 0;
    bool canClaimFree = false;
    Ref<BouncingIcon> itemIcon;
    Ref<Object> padlock;
    Ref<Label> itemCount;
    Ref<Button> buyBtn;
    Ref<Label> costText;
    Ref<Object> rubyIcon;
    Ref<TooltipController> tooltip;
    /// May be left out.
    Tutorial freeItemTutorialPanel;

    void OnClickBuy();
    void OnClickInfo() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsFree() const;
    bool UnlocksAtCurrentLevel() const;
    void ShowStock() const;
    void ShowCost() const;
    void FlyBundle() const;
};

}  // namespace sizzlyn
