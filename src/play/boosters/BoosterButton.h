#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace sizzlyn {

class StockBadge;

/// What a booster's button shows, before a level or in its pause panel: locked or not, chosen or not, the stock and the
/// recommendation. It keeps itself up to date; a subclass decides what choosing means.
class BoosterButton : public Component {
public:
    int itemId = 0;
    /// Greyed while the booster is locked.
    Ref<Object> picture;
    Ref<Object> padlock;
    Ref<Object> tick;
    Ref<Object> boostSelected;
    Ref<Object> recommendTag;
    Ref<StockBadge> stockBadge;
    /// Runs when the player taps a booster of which there is none.
    std::function<void()> onClickBuy;

    int ItemId() const { return itemId; }

protected:
    void OnEnable() override;

    int Stock() const;
    bool IsUnlocked() const;
    /// Whether it is among the boosters of the next or the running level.
    bool IsChosen() const;
    /// Tells the player how a locked booster unlocks, and answers whether it is locked.
    bool ExplainIfLocked() const;
    void Refresh() const;

private:
    virtual bool IsTicked() const = 0;
    Routine KeepFresh() const;
};

}  // namespace sizzlyn
