/*
 * Gives out buns in two ways: BunMachine answers a tap, and BunMachine16 runs an endless routine
 * that looks for an empty plate, flies a bun there and then fills the plate.
 */
#include "kitchen/dispensers/BunMachine.h"

#include <algorithm>
#include <array>

namespace sizzlyn {
namespace {

constexpr Color PRESSED{0.5f, 0.5f, 0.5f};
/// By plate: the further back, the smaller.
constexpr std::array LANDING_SCALES{1.1f, 0.9f, 0.75f};

}  // namespace

void BunDispenser::SetUp() {
    Dispenser::SetUp();
    ShowContents(isIngredientUnlocked);
}

void BunMachine::OnSelect() {
    if (!isPlaying || !isIngredientUnlocked) return;
    Dispenser::OnSelect();
    ingredientSprite->color = PRESSED;
    ServeFood();
}

void BunMachine16::SetUp() {
    BunDispenser::SetUp();
    StartRoutine(AutoGiveBun());
}

Routine BunMachine16::AutoGiveBun() {
    for (;;) {
        co_await NextFrame();
        if (const Ref<ServePlateController> plate = FirstEmptyPlate()) {
            TweenGiveBun(*plate);
            co_await Seconds(FLIGHT_SECONDS);
            // The flight is only for show. The plate gets its real bun here, once the flight time
            // is over.
            plate->StoreCookedFood(foodId);
        }
        // Also waited when no plate was empty, which spaces out the searches.
        co_await Seconds(REST_SECONDS);
    }
}

void BunMachine16::TweenGiveBun(const ServePlateController& plate) {
    if (isPlaying && isIngredientUnlocked) PulseScale();
    const std::size_t index = std::ranges::find(plates, &plate, &Ref<ServePlateController>::Get) - plates.begin();
    // The third plate has index 2 and gets 0.75. A fourth would be past the table and gets 1.
    FlyBase(plate.Position(), index < LANDING_SCALES.size() ? LANDING_SCALES[index] : 1);
}

}  // namespace sizzlyn
