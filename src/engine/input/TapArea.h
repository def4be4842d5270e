#pragma once

#include "engine/input/PointerTarget.h"

namespace sizzlyn {

/// A component that reacts to taps on the `TapArea` of its own object.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    /// The finger has come down.
    virtual void OnSelect() = 0;
    /// It has been lifted again, over the area or not.
    virtual void OnSelectUp() {}
};

/// The tappable shape of a thing in the kitchen. Unlike a button it acts on the press, as fast play needs. Switch it
/// off with `SetEnabled`, and taps go through to what lies behind.
class TapArea final : public PointerTarget {
public:
    enum class Shape { Box, Capsule };

    explicit TapArea(Vec2 size, Vec2 offset = Vec2(0), Shape shape = Shape::Box)
        : area(Rect::Around(offset, size)), shape(shape) {}

    Rect LocalArea() const override { return area; }
    bool Covers(Vec2 localPoint) const override;
    std::string ActionName() const override;

private:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool isTap) override;
    void Tell(void (ISelectable::*handler)()) const;

    Rect area;
    Shape shape;
};

}  // namespace sizzlyn
