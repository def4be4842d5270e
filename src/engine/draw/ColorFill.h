#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"

namespace sizzlyn {

/// Fills its object's rectangle with one colour. It does not turn with the object.
class ColorFill final : public Graphic {
public:
    explicit ColorFill(Color fill) { color = fill; }

    void Draw(const Painter& painter) override { painter.Fill(Area(), color); }
};

}  // namespace sizzlyn
