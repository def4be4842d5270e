#pragma once

#include <array>

#include "foundation/data/content/ItemType.h"
#include "scenes/kit/Place.h"

/// The boosters' buttons and popups, for levels and menus alike. Each popup's builder is also its template.
namespace sizzlyn {

class GamePlayBuyItemPanelController;
class GamePlayItemBtn;
class IceCreamItem;
class Image;
class ItemBtnController;
class ItemHelperController;
class ItemMessagePanel;
class Label;
class Object;
class PausePanelController;
class PuddingItemController;

/// The boosters that last for a whole level, in the order in which they unlock.
inline constexpr std::array LEVEL_BOOSTERS{ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                                           ItemType::AutoServe};

/// For the level selection, naturally 170 across. The caller sets `onClickBuy` and the tutorials.
ItemBtnController& AddBoosterButton(Object& parent, const Kit::Place& place, int itemId);
GamePlayItemBtn& AddPauseBoosterButton(Object& parent, const Kit::Place& place, int itemId,
                                       PausePanelController& pause);

/// The caller sets what ties these to its level.
PuddingItemController& AddPuddingButton(Object& parent, const Kit::Place& place);
IceCreamItem& AddIceCreamItem(Object& parent, const Kit::Place& place);

/// A booster on show, with what it does beside it.
struct Showcase {
    Image& icon;
    Label& description;
};

/// Fills the upper part of a panel of the usual size.
Showcase AddBoosterShowcase(Object& panel);

/// Every scene with something locked in it has one.
ItemMessagePanel& AddItemMessagePanel(Object& parent);
ItemHelperController& AddItemHelper(Object& parent);
GamePlayBuyItemPanelController& AddBuyItemPanel(Object& parent);

}  // namespace sizzlyn
