#pragma once

#include <string_view>

#include "engine/draw/Graphic.h"

namespace sizzlyn {

struct Art;

/// Shows one picture. On an object with no size it has its own size and pivot; otherwise it is fitted into the object's
/// rectangle, which sliced art fills. Each size is rasterised anew, so animate `scale` or `fillAmount`, not `size`.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from twelve o'clock.
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(std::string_view artName = {}) { SetArt(artName); }

    /// The empty name shows nothing.
    void SetArt(std::string_view artName);
    std::string_view ArtName() const;

    /// How much of the picture shows, 0..1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    /// Fills the rectangle even if that changes the picture's shape.
    bool stretches = false;
    /// When set, the picture shows only inside that object's rectangle.
    Ref<Object> mask;

    void Draw(const Painter& painter) override;
    Rect Bounds() const override;

private:
    const Art* art = nullptr;
};

/// For a scene's builder: has every picture of an art folder rasterised at its own size while the scene loads. For
/// pictures that code swaps in later.
void PrepareArtFolder(Object& parent, std::string_view folder);

}  // namespace sizzlyn
