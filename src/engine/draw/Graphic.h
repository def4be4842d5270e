#pragma once

#include "engine/scene/Component.h"
#include "platform/base/Color.h"

namespace sizzlyn {

class Painter;

/// A component that can be seen. It works alike on a canvas and in the world.
class Graphic : public Component {
public:
    /// Multiplies what is drawn.
    Color color;

    virtual void Draw(const Painter& painter) = 0;
    /// Goes through everything that it may come to draw, while its scene loads.
    virtual void Prepare(const Painter& painter) { Draw(painter); }
    /// What it covers, in canvas pixels around the object's origin.
    virtual Rect Bounds() const { return Area(); }

    /// `Bounds` in window pixels.
    Rect WindowBounds() const;

protected:
    /// The object's rectangle in canvas pixels.
    Rect Area() const;
    /// Where a picture of that size goes: as large as `Area` allows, or at its own size on an object that has none.
    Rect Fitted(Vec2 picture) const;
};

}  // namespace sizzlyn
