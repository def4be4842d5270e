#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"

namespace sizzlyn {

/// Where and how an object appears in the window, with all that it inherits and with its animation.
struct Placement {
    /// From the object's own space to window pixels from the top left.
    Transform toWindow;
    /// Window pixels to a canvas pixel when nothing is animating: what art is rasterised for.
    float density = 1;
    /// The length of a canvas pixel in the object's space.
    float pixelSize = 1 / PIXELS_PER_UNIT;
    float opacity = 1;
    bool isGrey = false;
    std::optional<Rect> clip;

    bool isOverlay = false;
    int layer = 0;
    float z = 0;

    static Placement OfWorld();
    static Placement Of(const Object& object);

    /// The placement of `child`, given that this is its parent's.
    Placement Enter(const Object& child) const;
    /// Narrows the clip to a rectangle of the window.
    void ClipTo(const Rect& windowRect);
    bool IsBehind(const Placement& other) const;
};

/// An object's rectangle in window pixels.
Rect WindowRectOf(const Object& object);

/// In window pixels, what the object and the active objects below it show: each picture, text or puppet that can be
/// seen, within its clip unless told otherwise.
std::vector<Rect> ShownRectsOf(const Object& object, bool isClipped = true);

}  // namespace sizzlyn
