#pragma once

#include <functional>
#include <string_view>

#include "play/boosters/BoosterButton.h"

namespace sizzlyn {

/// A booster's button in the level selection, with the tutorials that point it out the first time.
class ItemBtnController final : public BoosterButton {
public:
    /// Opens a popup that points at this button, and runs the action when the player taps there.
    using Tutorial = std::function<void(std::function<void()> onClick)>;

    /// Older versions kept the tutorials' marks in preferences of these names, followed by the booster's id.
    static constexpr std::string_view OLD_BUY_MARK = "item_buy_tut";
    static constexpr std::string_view OLD_EQUIP_MARK = "item_equip_tut";

    Ref<Object> helperHand;
    /// Either may be left out.
    Tutorial itemBuyTutorial;
    Tutorial itemEquipTutorial;
    /// Set where the buttons scroll: it is moved to bring the last booster into view for its tutorials.
    Ref<Object> boosterRow;

    void OnClick();
    /// Takes back the choice that was made for another level.
    void OnSelectLevelChange();
    void ShowEquipTutorial();
    /// Points at the booster, if it is the recommended one, until the next touch.
    void ShowHelperHandTutorial() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    bool IsTicked() const override { return IsChosen(); }

    int EquipMark() const { return itemId; }
    int BuyMark() const { return itemId + 1; }
    void ShowFirstTutorial();
    bool HasSeen(int mark, std::string_view oldMark) const;
    void Teach(const Tutorial& tutorial, std::string_view lesson, int mark, Vec2 rowPosition);
    void GoShopping();

    /// This button chose its booster.
    bool isActive = false;
};

}  // namespace sizzlyn
