/*
 * Turns messages from the bus into popups over the level. Each Handle reads the payload by
 * position, instantiates its prefab and passes Init what the page needs. All but
 * ConditionViolateTutorial then call Complete, which saves the event and takes it off the bus. A
 * Handle that returns early changes nothing, so the event goes on waiting for a later message.
 */
#include "tutorials/events/LevelEvents.h"

#include <array>

#include "kitchen/machine/Machine.h"
#include "play/customers/CustomerController.h"

namespace sizzlyn {
namespace {

/// Places in the payload of `OnGameStart`.
constexpr int LIMIT_AT = 1, CONDITION_AT = 2;

using ConditionTexts = std::array<std::string_view, 3>;

// Both tables are indexed by condition minus one and must keep the same order: condition 2 is the
// throw entry in each.
constexpr ConditionTexts RULES{"tut_burned_condidtion", "tut_throw_condidtion", "tut_cus_leave_condition"};
constexpr ConditionTexts VIOLATIONS{"tut_burn_violate", "tut_throw_violate", "tut_cus_leave_violate"};

std::string_view TextOf(int condition, const ConditionTexts& texts) {
    // Condition 1 reads texts[0] and 3 reads texts[2], while 0 or 4 gives an empty text instead of
    // reading outside the array.
    return condition >= 1 && condition <= std::ssize(texts) ? texts[condition - 1] : "";
}

}  // namespace

void ConditionTutorial::Handle(const Message& message) {
    // This event and TimeLimitTutorial read different places of the payload, so one message can
    // set off both popups.
    if (message.IntAt(CONDITION_AT) != condition) return;
    conditionTutorialPrefab.Instantiate().Init(TextOf(condition, RULES));
    Complete();
}

void TimeLimitTutorial::Handle(const Message& message) {
    if (message.IntAt(LIMIT_AT) != limit) return;
    conditionTutorialPrefab.Instantiate().Init("tut_time_limit");
    ReportTutorial("tut_limit_violate", limit);
    Complete();
}

void ConditionViolateTutorial::Handle(const Message& message) {
    if (message.IntAt(0) != condition) return;
    conditionViolateTutorialPrefab.Instantiate().Init(message.PositionAt(1), TextOf(condition, VIOLATIONS));
    // Without a call to Complete the event stays subscribed, which is what lets it show again.
    ReportTutorial("tut_condition_violate", condition);
}

void HeartGoalTutorial::Handle(const Message& message) {
    // The customer came later to the message, which without it still says where the heart is.
    CustomerController* customer = message.data.size() > 1 ? message.ComponentAt<CustomerController>(1) : nullptr;
    heartTutorialPrefab.Instantiate().Init(message.PositionAt(0), customer);
    Complete();
}

void FoodTutorial::Handle(const Message& message) {
    if (message.IntAt(0) != foodId) return;
    foodTutorialPrefab.Instantiate().Init(message.PositionAt(1));
    ReportNewDish(foodId);
    Complete();
}

void FoodTossTutorial::Handle(const Message& message) {
    Machine* machine = message.ComponentAt<Machine>(2);
    // Tested before anything is instantiated, so a message without a machine does not use up the
    // event.
    if (!machine) return;
    foodTossTutorialPrefab.Instantiate().Init(*machine);
    ReportTutorial("tut_food_burned", machine->id);
    Complete();
}

}  // namespace sizzlyn
