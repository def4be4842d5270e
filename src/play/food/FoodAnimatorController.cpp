/*
 * Passes a state on to the Animator of the same object, or does nothing without one.
 */
#include "play/food/FoodAnimatorController.h"

#include "engine/animation/Animator.h"

namespace sizzlyn {

void FoodAnimatorController::Play(std::string_view animationState) const {
    if (Animator* anim = Owner().Get<Animator>()) anim->Play(animationState);
}

}  // namespace sizzlyn
