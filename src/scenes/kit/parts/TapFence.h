#pragma once

#include "engine/input/PointerTarget.h"

namespace sizzlyn::Kit {

/// Swallows presses everywhere but in its object's rectangle.
class TapFence final : public PointerTarget {
public:
    bool Covers(Vec2 localPoint) const override { return !PointerTarget::Covers(localPoint); }
};

}  // namespace sizzlyn::Kit
