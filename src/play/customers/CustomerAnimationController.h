#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sizzlyn {

class Skeleton;

/// A customer's body language and voice.
class CustomerAnimationController final : public Component {
public:
    static constexpr std::string_view MOVE = "move";
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view FIDGET = "idle_nor";
    static constexpr std::string_view DISCOMFORT = "discomfort";
    static constexpr std::string_view FRUSTRATING = "frustrating";
    static constexpr std::string_view HAPPY = "happy";
    static constexpr std::string_view HAPPY_OUT = "happy_out";

    struct Voice {
        std::string_view appearSfx, happySfx, angrySfx, sadSfx;
    };

    Ref<Skeleton> skeletonAnimation;
    Voice voice;

    /// Every clip loops.
    void PlayAnimation(std::string_view anim);
    void SetSkeletonState(bool isFlip) const;
    /// Moves on to the mood for that share of patience, once the present clip has been seen through.
    void UpdateWaitingAnimation(float percentTimeRemain);
    void PlayAppearAudioClip() const;
    void PlayHappyAudioClip() const;

private:
    void OnCreate() override;
    void OnCycleComplete();
    void ChangeMood(std::string_view anim, std::string_view sound);

    bool isCompleted = false;
};

}  // namespace sizzlyn
