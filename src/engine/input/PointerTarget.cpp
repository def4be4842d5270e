/*
 * Converts between a target's own space and window pixels, by the placement of its object.
 */
#include "engine/input/PointerTarget.h"

#include "engine/draw/Placement.h"

namespace sizzlyn {

Rect PointerTarget::WindowArea() const {
    return Placement::Of(Owner()).toWindow.Apply(LocalArea());
}

Vec2 PointerTarget::ToLocal(Vec2 windowPoint) const {
    return Placement::Of(Owner()).toWindow.Unapply(windowPoint);
}

}  // namespace sizzlyn
