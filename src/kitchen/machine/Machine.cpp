/*
 * Holds the cook cycle that the machine families share. `SetUp` reads the unlock, work time and
 * level from `Equipment`; later `BeginCook` loads the timer and enters `Working`, and a family's
 * own step calls `RunCook` until it returns true. `RunCook` leaves the state alone, so the caller
 * must move on from `Working` itself.
 */
#include "kitchen/machine/Machine.h"

#include <algorithm>

#include "foundation/data/content/ItemType.h"
#include "foundation/ui/bus/MessageManager.h"
#include "play/customers/CustomerFactory.h"
#include "play/food/FoodFactory.h"

namespace sizzlyn {
namespace {

constexpr float INSTANT_COOK_SECONDS = 0.06f;

}  // namespace

void Machine::OnEnable() {
    Subscribe(TavroMessageType::OnGameEnd, *this);
}

void Machine::OnDisable() {
    Unsubscribe(TavroMessageType::OnGameEnd, *this);
}

void Machine::OnDestroy() {
    // The clock is spawned under the canvas or the scene root, not under the machine, so it has to
    // be removed separately.
    if (activeClock) activeClock->Dispose();
}

void Machine::SetUp() {
    isMachineUnlock = Equipment::IsMachineUnlocked(id);
    workDuration = Equipment::WorkTime(id);
    if (clockPos) activeClock = MachineClockController::Spawn(clockPrefab, clockPos->Position() - Vec3(0, 0, 1));

    const int level = Equipment::MachineLevel(id);
    ShowLevel(machineSprite, machineSprites, level);
    if (machineBodyAnimation) machineBodyAnimation->SetLevelSkin(level);
    if (animationController && !KeepsItsSkin()) animationController->SetLevelSkin(SkinNumber());
}

int Machine::SkinNumber() const {
    if (skin == SkinBy::IngredientLevel) return Equipment::IngredientLevel(foodId);
    return skin == SkinBy::MachineCount ? Equipment::MachineCount(id) : Equipment::MachineLevel(id);
}

void Machine::StepStopped() {
    if (animationController) animationController->Pause();
}

float Machine::Progress() const {
    if (state != MachineStates::Working) return IsMachineStandby() ? 0 : 1;
    // With a work time of 5 and 2 seconds left this gives 0.6. The last frame can push the time
    // below zero, hence the clamp, and a zero work time counts as done instead of dividing by
    // zero.
    return workDuration > 0 ? std::clamp(1 - timeRemain / workDuration, 0.0f, 1.0f) : 1;
}

void Machine::BeginCook(Vec3 effectPosition) {
    if (Equipment::HasBooster(ItemType::Instant_Cook)) {
        workDuration = INSTANT_COOK_SECONDS;
        SpawnEffect(instantCookEffect, effectPosition, EFFECT_SECONDS);
    }
    timeRemain = workDuration;
    state = MachineStates::Working;
}

bool Machine::RunCook() {
    timeRemain -= Time::Delta();
    SetClock(Progress(), true);
    return timeRemain <= 0;
}

Routine Machine::FillNextFrame() {
    co_await NextFrame();
    // The result is dropped, so a refused start is not tried again from here.
    FillIngredent();
}

bool Machine::ServeCustomer(int dishId, Object& parent) {
    // Demand is checked before spawning, so no dish is made for nobody. The spawned one lasts just
    // for the handover.
    Food* dish = IsWanted(dishId) ? FoodFactory::instance->SpawnFoodById(dishId, parent) : nullptr;
    if (!dish) return false;
    CustomerFactory::instance->ServeFood(*dish);
    dish->DisposeFood();
    return true;
}

void Machine::SetClock(float fillAmount, bool isCook) const {
    if (activeClock) activeClock->SetFillAmount(fillAmount, isCook);
}

void Machine::HideClock() const {
    if (activeClock) activeClock->HideClock();
}

void Machine::Play(Cue cue) const {
    if (animationController) animationController->Play(cue);
}

}  // namespace sizzlyn
