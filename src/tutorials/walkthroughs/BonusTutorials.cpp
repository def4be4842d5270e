/*
 * Scripts the walk-throughs for the combo and for two boosters, as coroutines whose pages and
 * servings are awaited in order. The combo one stocks the plates itself and has three dishes
 * served before it explains the bar. The ice-cream one uses the booster on its customer between
 * two pages. The pudding one has a single page and sets off its booster in OnLevelStarted.
 */
#include "tutorials/walkthroughs/BonusTutorials.h"

#include "play/boosters/IceCreamItem.h"
#include "play/boosters/PuddingItemController.h"
#include "play/customers/CustomerController.h"
#include "play/customers/SeatController.h"
#include "play/effects/ComboBarController.h"

namespace sizzlyn {

using Kind = Remark::Kind;

Routine ComboTutorialController::Steps() {
    co_await Say("OnClickCharacterTut", 1,
                 {.kind = Kind::Greeting, .text = "tut_combo_intro", .keepsInSight = {.topBar = true}});
    // Both foods are put on their plates from code, so the servings below do not depend on the
    // player cooking them.
    breadPlate->StoreCookedFood(breadDish);
    jamPlate->StoreCookedFood(jamDish);
    co_await Serve("OnClickCoffeCup", 5.5, TeaPlate, "tut_combo_first");
    co_await Serve("OnClickBread", 0.25, breadPlate, "tut_combo_second");
    // If one plate stands for both foods, the jam dish is stored again once the bread has been
    // served from it. With two plates the first store is enough.
    if (jamPlate == breadPlate) jamPlate->StoreCookedFood(jamDish);
    co_await Serve("OnClickBreadJam", 0.25, jamPlate, "tut_combo_third");
    co_await Say("OnClickComboTut", 0.5,
                 {.kind = Kind::Praise,
                  .text = "tut_combo",
                  .area = AreaOf(comboBar->Owner()),
                  .keepsInSight = {.topBar = true}});
    // Sent without a number, so the report has no parameters.
    ReportTutorial("tut_first_combo");
}

Routine IceCreamSelectTutorial::Steps() {
    // Both areas are taken once, before the first page, so the customer must already have a seat
    // with an order board.
    const SpotArea board = AreaOf(*customer->seatTarget->orderBoard), item = AreaOf(iceCreamItem->Owner());

    co_await Say("OnClickCharacterTut", 1, {.kind = Kind::Regret, .text = "tut_ice_cream_intro", .area = board});
    co_await Say("OnClickUseIceCream", 0.2, {.text = "tut_ice_cream_use", .area = item});
    // Cleared before the next call, so that the booster is used on the customer with this flag
    // already off.
    iceCreamItem->isTut = false;
    iceCreamItem->CanUseIceCreamToCustomer(*customer);
    co_await Say("OnClickAutoTut", 1, {.kind = Kind::Praise, .text = "tut_ice_cream_auto", .area = board});
}

Routine PuddingTutorialController::Steps() {
    // The page speaks of the clock, and of everyone who waits.
    co_await Say("OnClickUsePudding", 2,
                 {.text = "tut_pudding",
                  .area = AreaOf(puddingItem->Owner()),
                  .keepsInSight = {.topBar = true, .customers = true}});
}

void PuddingTutorialController::OnLevelStarted() {
    // The booster is worked from here, not from the page, whose tap only ends the step in Steps.
    puddingItem->OnClickPudding();
    iceCreamItem->isTut = false;
}

}  // namespace sizzlyn
