#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace sizzlyn {

/// A clip, and whether it loops. The empty name plays nothing.
struct Cue {
    std::string_view name;
    bool loops = false;
};

constexpr Cue Looped(std::string_view name) {
    return {name, true};
}

/// Drives the puppet of a machine or of the food on it.
class MachineAnimationController : public Component {
public:
    Ref<Skeleton> skeletonAnimation;

    virtual void SetMachineSkin(std::string_view skinName) { skeletonAnimation->SetSkin(skinName); }
    virtual void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1);
    virtual void Pause() { skeletonAnimation->timeScale = 0; }
    virtual void Resume() { skeletonAnimation->timeScale = originTimeScale; }

    /// Skins are named after upgrade levels.
    void SetLevelSkin(int level);
    void Play(Cue cue, float timeScale = 1);

private:
    void OnCreate() override;

    float originTimeScale = 1;
};

/// The same for a machine whose parts are objects that an `Animator` moves. Its states know whether they loop.
class MecanimAnimationController final : public MachineAnimationController {
public:
    Ref<Animator> animator;
    Ref<Skeleton> skeletonMecanim;

    void SetMachineSkin(std::string_view skinName) override { skeletonMecanim->SetSkin(skinName); }
    void PlayAnimation(std::string_view anim, bool, float = 1) override { animator->Play(anim); }
    void Pause() override { animator->SetEnabled(false); }
    void Resume() override { animator->SetEnabled(true); }
};

}  // namespace sizzlyn
