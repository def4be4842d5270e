/*
 * Works out which rectangle a graphic covers, in canvas pixels and in window pixels.
 */
#include "engine/draw/Graphic.h"

#include "engine/draw/Painter.h"

namespace sizzlyn {

Rect Graphic::WindowBounds() const {
    // The painter serves only for its transform, which takes canvas pixels; nothing is drawn or
    // requested.
    return Painter(Placement::Of(Owner()), Painter::Mode::Prepare).ToWindow().Apply(Bounds());
}

Rect Graphic::Area() const {
    const Rect rect = Owner().LocalRect();
    const float pixelSize = Owner().PixelSize();
    return {rect.min / pixelSize, rect.size / pixelSize};
}

Rect Graphic::Fitted(Vec2 picture) const {
    const Rect area = Area();
    // Also keeps the division below from meeting a zero size.
    if (area.size == Vec2(0) || picture == Vec2(0)) return Rect::Around(area.Centre(), picture);
    const Vec2 room = area.size / picture;
    return Rect::Around(area.Centre(), picture * std::min(room.x, room.y));
}

}  // namespace sizzlyn
