/*
 * Chooses a waiting customer's clip and voice from the share of patience left. A new mood waits
 * until the current clip has finished a cycle, which the skeleton reports through its signal. Idle
 * customers now and then fidget at the end of a cycle, and the next waiting update brings them
 * back to a mood.
 */
#include "play/customers/CustomerAnimationController.h"

#include "engine/Host.h"
#include "engine/animation/Skeleton.h"
#include "foundation/ui/AudioController.h"

namespace sizzlyn {
namespace {

/// The shares of patience above which a customer is content, and merely uneasy.
constexpr float CONTENT = 0.5f, UNEASY = 0.25f;
constexpr int FIDGET_PERCENT = 24;

}  // namespace

void CustomerAnimationController::OnCreate() {
    skeletonAnimation->onComplete.Connect(*this, [this](const std::string&) { OnCycleComplete(); });
}

void CustomerAnimationController::OnCycleComplete() {
    isCompleted = true;
    if (skeletonAnimation->ClipName() == IDLE && Rng().Range(0, 100) < FIDGET_PERCENT) PlayAnimation(FIDGET);
}

void CustomerAnimationController::PlayAnimation(std::string_view anim) {
    skeletonAnimation->Play(anim, true);
    // Closes the gate in UpdateWaitingAnimation until this clip has run through once.
    isCompleted = false;
}

void CustomerAnimationController::SetSkeletonState(bool isFlip) const {
    skeletonAnimation->isFlipped = isFlip;
}

void CustomerAnimationController::UpdateWaitingAnimation(float percentTimeRemain) {
    if (!isCompleted) return;
    // The limits belong to the worse mood: exactly 0.5 already gives discomfort, and exactly 0.25
    // frustration.
    if (percentTimeRemain > CONTENT) {
        ChangeMood(IDLE, {});
    } else if (percentTimeRemain > UNEASY) {
        ChangeMood(DISCOMFORT, voice.angrySfx);
    } else {
        ChangeMood(FRUSTRATING, voice.sadSfx);
    }
}

void CustomerAnimationController::ChangeMood(std::string_view anim, std::string_view sound) {
    // Without this, each update in the same mood would restart the clip and repeat its sound.
    if (skeletonAnimation->ClipName() == anim) return;
    PlayAnimation(anim);
    PlaySfx(sound);
}

void CustomerAnimationController::PlayAppearAudioClip() const {
    PlaySfx(voice.appearSfx);
}

void CustomerAnimationController::PlayHappyAudioClip() const {
    PlaySfx(voice.happySfx);
}

}  // namespace sizzlyn
