#pragma once

#include "engine/draw/Graphic.h"

namespace sizzlyn::Kit {

/// Darkens the whole window, wherever its object is and however large.
class Shade final : public Graphic {
public:
    /// `OwnRect` spares the object's rectangle, with rounded corners.
    enum class Hole { None, OwnRect };

    Shade(Color shade, Hole hole) : hole(hole) { color = shade; }

    void Draw(const Painter& painter) override;

private:
    Hole hole;
};

}  // namespace sizzlyn::Kit
