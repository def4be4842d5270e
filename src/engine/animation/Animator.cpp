/*
 * Advances one clip in late update and writes its sampled values to the `pose` of the objects its
 * tracks name. `Play` chooses the clip, `Bind` looks up the targets once, and `Show` samples for
 * each frame. Targets are held as `Ref`s and tested before use, since they may go away while the
 * clip runs.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSet.h"

namespace sizzlyn {

Animator::Animator(std::string_view file, std::string_view restingState, TimeBase timeBase)
    : Animator(AnimationSet::Named(file), restingState, timeBase) {}

Animator::Animator(const AnimationSet& set, std::string_view restingState, TimeBase timeBase)
    : set(set), restingState(restingState), timeBase(timeBase) {}

// An unknown state leaves the present one playing.
void Animator::Play(std::string_view state, float normalizedTime) {
    const Clip* found = set.FindClip(state);
    if (!found) return;

    clip = found;
    elapsed = normalizedTime * clip->duration;
    isFinished = false;
    Bind();
}

std::string_view Animator::State() const {
    return clip ? std::string_view(clip->name) : std::string_view();
}

float Animator::SecondsLeft() const {
    if (!clip || clip->loops || isFinished || speed <= 0) return 0;
    // With 1.5 seconds of the clip left and a speed of 2, this gives 0.75.
    return std::max(clip->duration - elapsed, 0.0f) / speed;
}

void Animator::OnEnable() {
    // A state that was asked for while the object was being built may have missed some of its targets.
    if (clip) {
        Bind();
    } else if (!restingState.empty()) {
        Play(restingState);
    }
}

void Animator::OnDisable() {
    // Switching the object off forgets the state, so `OnEnable` starts the resting one afresh. If
    // the object is still active, the clip stays and resumes where it was.
    if (!restingState.empty() && !Owner().IsActive()) clip = nullptr;
}

void Animator::OnLateUpdate() {
    if (!clip || isFinished || speed == 0) return;

    elapsed += Time::Delta(timeBase) * speed;
    Show();
    if (clip->loops) {
        elapsed = clip->MomentAt(elapsed, true);
    } else if (elapsed >= clip->duration) {
        // `Play` may replace `clip`, so the finished one is held by reference. The signal goes
        // last: listeners already see the next state, and one that calls `Play` has the final
        // word.
        const Clip& finished = *clip;
        isFinished = true;
        if (!finished.next.empty()) Play(finished.next);
        onFinish.Emit(finished.name);
    }
}

void Animator::Bind() {
    // The new clip may not touch every old target, so those are first put back to a neutral pose.
    for (const Binding& binding : bindings)
        if (binding.target) binding.target->pose = {};
    bindings.clear();

    for (const Track& track : clip->tracks)
        if (Object* target = Owner().FindChild(track.target))
            bindings.push_back({&track, target, target->Parent()->PixelSize()});
    Show();
}

void Animator::Show() const {
    const float moment = clip->MomentAt(elapsed, clip->loops);
    for (const Binding& binding : bindings) {
        if (Object* target = binding.target) {
            target->pose = binding.track->PoseAt(moment);
            target->pose.offset.position *= binding.pixelSize;
        }
    }
}

}  // namespace sizzlyn
