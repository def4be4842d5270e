#pragma once

#include "engine/input/PointerTarget.h"

namespace sizzlyn {

/// Swallows presses meant for whatever is drawn behind it.
class TapBlocker final : public PointerTarget {
public:
    enum class Reach { WholeWindow, OwnRect };

    explicit TapBlocker(Reach reach = Reach::WholeWindow) : reach(reach) {}

    bool Covers(Vec2 localPoint) const override {
        return reach == Reach::WholeWindow || PointerTarget::Covers(localPoint);
    }

private:
    Reach reach;
};

}  // namespace sizzlyn
