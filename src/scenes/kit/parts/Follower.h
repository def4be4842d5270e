#pragma once

#include "engine/draw/Placement.h"
#include "engine/scene/Component.h"

namespace sizzlyn::Kit {

/// Keeps its object over another in the window, whichever canvases the two are on.
class Follower final : public Component {
public:
    explicit Follower(Object& target) : target(target) {}

private:
    void OnLateUpdate() override {
        if (!target) return;
        const Transform toWindow = Placement::Of(*Owner().Parent()).toWindow;
        const Vec2 wanted = toWindow.Unapply(WindowRectOf(*target).Centre());
        Owner().localPosition += Vec3(wanted - Owner().LocalTransform().position, 0);
    }

    Ref<Object> target;
};

}  // namespace sizzlyn::Kit
