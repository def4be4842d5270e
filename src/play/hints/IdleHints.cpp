#include "play/hints/IdleHints.h"

#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/food/Product.h"
#include "play/hints/InstructionController.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

/// Until this level is won, the walk-throughs do the helping.
constexpr LevelId HELP_BEGINS_AFTER{1, 2};

}  // namespace

void IdleHints::OnStart() {
    DataController& data = *DataController::instance;
    SetEnabled(!gameController->isTut && data.currentChapter <= LAST_HELPED_CHAPTER &&
               data.GetLevelState(HELP_BEGINS_AFTER.chapter, HELP_BEGINS_AFTER.id) > 0);
}

void IdleHints::ShowHand() {
    // A frozen game counts no idle time, and a hand that was showing when it froze does not stay over the pause panel
    // or a continue offer either.
    if (!timer.IsIdle() || gameController->isEndGame || Time::Scale() == 0) {
        instructionController->TurnOff();
    } else if (!instructionController->IsShown()) {
        CanEnableInstructionHand();
    }
}

bool IdleHints::CanEnableInstructionHand() {
    if (!kitchen) kitchen = KitchenStations::InScene();
    orders.clear();
    for (const CustomerController* customer : CustomerFactory::instance->ActiveCustomers())
        for (const Product* icon : customer->ActiveProducts()) orders.push_back(&icon->foodBase);

    const std::optional<Hint> hint = ChooseHint(*kitchen, orders);
    if (!hint) return false;
    instructionController->Init(hint->station->TapPosition(), hint->isThrowingAway ? InstructionController::DOUBLE_CLICK
                                                                                   : InstructionController::CLICK);
    return true;
}

}  // namespace sizzlyn
