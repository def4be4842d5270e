/*
 * Scripts the orders made with a bin, a cooker and a plate as coroutines that await one step after
 * another. A step returns only once its page has been tapped and the kitchen piece has been
 * called, so the lines stand in cooking order and each wait counts from the end of the step
 * before. An exception from a step skips the rest of the script and reaches the base class, which
 * then starts the level.
 */
#include "tutorials/walkthroughs/CookerTutorials.h"

#include <cmath>

#include "engine/Host.h"
#include "foundation/online/APIController.h"
#include "platform/analytics/Analytics.h"

namespace sizzlyn {
namespace {

// The begin events go out on each run, but the user properties only while the stored flag is 0.
// The flag is written last, after both have been handed over.
void ReportFirstPlay() {
    IAnalytics& analytics = *Host().analytics;
    APIController::Instance->LogEventBeginTut();
    ReportTutorial("tutorial_begin");
    if (Prefs().GetInt(FirstPlayTutorial::USER_PROPERTY_LEVEL) != 0) return;

    analytics.SetUserProperty("Level", "1_1_0");
    analytics.SetUserProperty("Chapter", "0");
    Prefs().SetInt(FirstPlayTutorial::USER_PROPERTY_LEVEL, 1);
}

}  // namespace

Routine FirstPlayTutorial::Steps() {
    co_await Seconds(0.5);
    ReportFirstPlay();
    // The greeting speaks of the first guest, whom it lights.
    co_await Say("OnClickCharacterPanel", 0,
                 {.kind = Remark::Kind::Greeting, .text = "tut_welcome", .area = AreaOf(*customer)});
    co_await ShowOrder("OnClickOrderTut", 1, "tut_first_order");
    co_await Load("OnClickBreadTut", 0.25, breadHolder, breadMachine);
    // Waits out the full work time even under instant cook, and without a margin: Unload itself
    // allows up to half a second more while the machine is still working.
    co_await Unload("OnClickBreadMachineTut", Equipment::WorkTime(breadMachine->id), breadMachine, servePlate);
    co_await Top("OnClickJamTut", 0.25, jamTopping, servePlate);
    co_await Serve("OnClickSandwichJameTut", 0.25, servePlate);
    Host().analytics->LogEvent("tut_level_1", {{"first_food", 1}});
}

Routine MachineTutorialController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Load("OnClickHolderTut", 0.25, ingredientHolder, machine);
    // The hook runs once Load has taken from the bin, and before the cook is waited out.
    OnBinTapped();
    co_await Unload("OnClickMachineTut", CookWait(machine->id, 0.1), machine, servePlate);
    if (ingredientTopping) co_await Top(lastPages.topping, 0.25, ingredientTopping, servePlate);
    co_await Serve(lastPages.dish, 0.1, servePlate);
}

Routine MachineTutorialRestaurant6::Steps() {
    co_await MachineTutorialController::Steps();
    co_await ShowNextOrder("OnClickOrderTut_2", 4, customerController);
    co_await Start("OnClickMachineTut_2", 0.2, mousseMachine, mouseServePlate);
    co_await Serve("OnClickFoodTut_2", CookWait(mousseMachine->id, 0.3), mouseServePlate);
    // OnBinTapped locked the bin during the basic steps; it takes taps again only after the second
    // dish is served.
    mousseMachine->tapArea->SetEnabled(true);
    ingredientHolder->tapArea->SetEnabled(true);
}

Routine MachineTutorialController16::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1.5);
    co_await Load("OnClickHolderTut", 0.25, ingredientHolder, machine);
    co_await Unload("OnClickMachineTut", CookWait(machine->id, 0.1), machine, servePlate);
    co_await Serve("OnClickFoodTut", 0.1, servePlate);
}

Routine FoieGrasMachineTutorialController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Load("OnClickHolderTut", 0.25, ingredientHolder, machine);
    co_await Unload("OnClickMachineTut", CookWait(machine->id, 0.1), machine, servePlate);
    co_await Serve("OnClickFoodTut", 0.2, servePlate);
}

Routine AsparagusMachineTutorialController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1, "tut_double_order");
    co_await Start("OnclickAsparagusMachine", 0.1, asparagusMachine, asparagusServePlate);
    // Read once Start has filled the side dish's machine, so that SideDishWait can subtract what
    // the three steps in between have used up.
    const double startTime = Time::Now();
    co_await Load("OnClickHolderTut", 0.25, ingredientHolder, machine);
    co_await Unload("OnClickChickenMachineTut", CookWait(machine->id, 0.5), machine, FoodservePlate);
    co_await Top("OnClickIngredientTut", 0.25, ingredientTopping, FoodservePlate);
    co_await Serve("OnClickAsparagusFood", SideDishWait(startTime), asparagusServePlate);
    co_await Serve("OnClickFoodTut", 0.1, FoodservePlate);
}

// What is left of the side dish's cook, plus 0.3 s. With a work time of 8 s, 5 s after the start
// gives |8 - 5| + 0.3 = 3.3 s. The absolute value keeps the wait positive once the cook is over:
// 10 s after the start gives 2.3 s.
double AsparagusMachineTutorialController::SideDishWait(double startTime) const {
    if (HasInstantCook()) return 0.2;
    return std::abs(startTime + Equipment::WorkTime(asparagusMachine->id) - Time::Now()) + 0.3;
}

Routine KingCrabTutController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Load("OnClickKingCrabHolderTut", 0.25, ingredientHolder, machine);
    co_await Unload("OnClickMachineTut", CookWait(machine->id, 0.1), machine, servePlate);
    co_await Top("OnClickGiaViTut", 0.25, ingredientTopping, servePlate);
    co_await Serve("OnClickFoodTut", 0.1, servePlate);
}

}  // namespace sizzlyn
