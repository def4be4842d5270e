#include "engine/draw/Graphic.h"

#include "engine/draw/Painter.h"

namespace sizzlyn {

Rect Graphic::WindowBounds() const {
    return Painter(Placement::Of(Owner()), Painter::Mode::Prepare).ToWindow().Apply(Bounds());
}

Rect Graphic::Area() const {
    const Rect rect = Owner().LocalRect();
    const float pixelSize = Owner().PixelSize();
    return {rect.min / pixelSize, rect.size / pixelSize};
}

}  // namespace sizzlyn
