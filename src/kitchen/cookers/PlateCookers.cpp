/*
 * Changes what four cookers show as their food goes from state to state. Timing, taps and serving
 * stay with TimedCooker, which calls Show at each change.
 */
#include "kitchen/cookers/PlateCookers.h"

namespace sizzlyn {

void LobsterMachine::Show(Change change) {
    if (change == Change::Filled && ScaleWorkDuration) return FitCookingClip();
    TimedCooker::Show(change);
}

void SashimiMachineController::Show(Change change) {
    change == Change::Filled ? FitCookingClip() : TimedCooker::Show(change);
}

void WaffleMachine::Show(Change change) {
    TimedCooker::Show(change);
    if (change == Change::Filled) machineBodyAnimation->Play({"off"});
    if (change == Change::Cooked || change == Change::Restored) machineBodyAnimation->Play({"on"});
}

void StewchickenMachine::Show(Change change) {
    constexpr float LID_SECONDS = 0.5f;

    TimedCooker::Show(change);
    if (change == Change::Filled) {
        // A new stew can start within half a second of the last one being done. The pending timer
        // would then put idle_2 over the cooking loop.
        if (lidSettling) lidSettling->Stop();
        machineBodyAnimation->Play(Looped("lv1"));
    } else if (change == Change::Cooked || change == Change::Restored) {
        machineBodyAnimation->Play(Looped("lv2"));
        lidSettling = After(LID_SECONDS, [this] { machineBodyAnimation->Play({"idle_2"}); });
    }
}

}  // namespace sizzlyn
