#pragma once

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

/// Keeps its object turning clockwise, in game time.
class Rotate final : public Component {
    static constexpr float DEGREES_PER_SECOND = 100;

    void OnUpdate() override {
        Owner().rotation = std::fmod(Owner().rotation - DEGREES_PER_SECOND * Time::Delta(), 360.0f);
    }
};

}  // namespace sizzlyn
