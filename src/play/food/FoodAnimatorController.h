#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Plays the states of a dish or an order icon on the `Animator` of its object, and puts a pooled one back to rest.
class FoodAnimatorController final : public Component {
public:
    static constexpr std::string_view FOOD_APPEAR = "FoodAppear";
    static constexpr std::string_view IDLE = "Idle";

    void Play(std::string_view animationState) const;

private:
    void OnDisable() override { Play(IDLE); }
};

}  // namespace sizzlyn
