#pragma once

#include <string_view>

#include "engine/animation/Animator.h"

namespace sizzlyn {

/// The pointing hand that helps a player who has stopped tapping. Its object is built switched off.
class InstructionController final : public Component {
public:
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "click_2";

    Ref<Animator> animator;

    bool IsShown() const { return Owner().IsActiveSelf(); }

    void Init(Vec2 position, std::string_view animName) {
        Owner().SetPosition({position, Position().z});
        Owner().SetActive(true);
        animator->Play(animName);
    }

    void TurnOff() { Owner().SetActive(false); }
};

}  // namespace sizzlyn
