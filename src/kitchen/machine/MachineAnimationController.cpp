/*
 * Passes clips, skins and time scales on to the skeleton, through virtual calls that let a
 * subclass drive something else.
 */
#include "kitchen/machine/MachineAnimationController.h"

#include <string>

namespace sizzlyn {

void MachineAnimationController::OnCreate() {
    // Kept before `Pause` can set the scale to 0, so that `Resume` has a value to return to.
    if (skeletonAnimation) originTimeScale = skeletonAnimation->timeScale;
}

void MachineAnimationController::PlayAnimation(std::string_view anim, bool isLoop, float timeScale) {
    skeletonAnimation->Play(anim, isLoop, timeScale);
}

void MachineAnimationController::SetLevelSkin(int level) {
    SetMachineSkin(std::to_string(level));
}

void MachineAnimationController::Play(Cue cue, float timeScale) {
    if (!cue.name.empty()) PlayAnimation(cue.name, cue.loops, timeScale);
}

}  // namespace sizzlyn
