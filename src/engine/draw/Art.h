#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace sizzlyn {

/// One SVG of assets/art, and what its root element says of it. Lengths are canvas pixels.
struct Art {
    /// The borders that keep their size when the picture is stretched.
    struct Slices {
        Vec2 topLeft;
        Vec2 bottomRight;
    };

    std::string name;
    Vec2 size;
    Vec2 pivot;  ///< From the top left.
    std::optional<Slices> slices;

    /// Looks up "ui/panel" and the like. A name with no usable file is logged as an error; the empty name is not.
    static const Art* Find(std::string_view name);

    /// Where the picture lies when its pivot is at the origin, with y up.
    Rect AroundPivot() const { return {{-pivot.x, pivot.y - size.y}, size}; }
    /// Draws the picture at a size in window pixels. Sliced borders are drawn at `density`. Callable from any thread.
    std::optional<Bitmap> Rasterise(Size2i pixels, float density) const;
    /// Only `rows` of a picture without slices, drawn at `pixels`. Callable from any thread.
    std::optional<Bitmap> RasteriseRows(Size2i pixels, Rows rows) const;
};

}  // namespace sizzlyn
