#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Drifts a cloud leftwards across the window, over and over.
class CloudMovementController final : public Component {
public:
    /// Units a second.
    float speed = 0.2f;

private:
    static constexpr float EDGE = 15;

    void OnUpdate() override {
        Vec3 position = Position();
        position.x = position.x > -EDGE ? position.x - speed * Time::Delta() : EDGE;
        Owner().SetPosition(position);
    }
};

}  // namespace sizzlyn
