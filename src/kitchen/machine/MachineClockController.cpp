/*
 * Spawns a machine's dial and switches between its three clocks as the fill amount is reported,
 * with one clock shown at a time.
 */
#include "kitchen/machine/MachineClockController.h"

#include "engine/scene/Find.h"

namespace sizzlyn {
namespace {

constexpr float LATE_FILL = 0.75f;
constexpr float SCALE_IN_SECONDS = 0.5f;

}  // namespace

MachineClockController& MachineClockController::Spawn(const Template<MachineClockController>& prefab, Vec3 spawnPos) {
    Object* canvas = FindObject("CanvasWorld");
    return prefab.Instantiate(canvas ? *canvas : ActiveSceneRoot(), spawnPos);
}

void MachineClockController::SetFillAmount(float fillAmount, bool isTavro) {
    // In the burn window 0.75 still gives the early clock and 0.76 the late one.
    const int index = isTavro ? COOK_CLOCK : fillAmount > LATE_FILL ? LATE_BURN_CLOCK : BURN_CLOCK;
    // Acting on a change alone keeps the scale-in from restarting at each call. `HideClock` resets
    // the index, so the new one is stored after it.
    if (index != currentActiveClock) {
        HideClock();
        currentActiveClock = index;
        if (index == LATE_BURN_CLOCK) {
            clocks[index]->SetActive(true);
        } else {
            ShowClock(index);
        }
    }
    clockFillLayers[index]->fillAmount = fillAmount;
}

void MachineClockController::ShowClock(int index) {
    clocks.at(index)->SetActive(true);
    StartTween(SCALE_IN_SECONDS, Ease::QuintOut, [this, index](float t) { clocks[index]->scale = Vec2(t); });
}

void MachineClockController::HideClock() {
    for (Object* clock : clocks) clock->SetActive(false);
    currentActiveClock = NO_CLOCK;
}

}  // namespace sizzlyn
