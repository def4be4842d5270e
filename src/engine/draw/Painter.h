#pragma once

#include "engine/draw/Art.h"
#include "engine/draw/Placement.h"
#include "platform/graphics/Renderer.h"

namespace sizzlyn {

/// What a `Graphic` draws with. Its lengths are canvas pixels around the object's origin, y up, whether the object is
/// on a canvas or in the world.
class Painter {
public:
    /// In `Prepare` nothing reaches the screen: art is only noted, to be rasterised ahead of its first frame.
    enum class Mode { Draw, Prepare };

    Painter(const Placement& placement, Mode mode);

    /// Texture pixels to a canvas pixel. A texture made at this density is drawn pixel for pixel while at rest.
    float Density() const { return placement.density; }
    bool IsGrey() const { return placement.isGrey; }
    const Transform& ToWindow() const { return placement.toWindow; }

    /// A painter for a part that has a transform of its own, such as a bone.
    Painter Within(const Transform& part, float alpha = 1) const;
    Painter ClippedTo(const Rect& area) const;
    Painter ClippedToWindow(const Rect& windowRect) const;

    void Fill(const Rect& area, Color color) const;
    void DrawArt(const Art& art, const Rect& area, Color tint) const;
    /// The part of the picture that a hand sweeps clockwise from twelve o'clock in `amount` of a turn.
    void DrawArtSector(const Art& art, const Rect& area, float amount, Color tint) const;
    void DrawTexture(const ITexture& texture, const Rect& area, Color tint) const;

private:
    /// Nothing when there is nothing to draw now.
    const ITexture* TextureFor(const Art& art, const Rect& area, Color tint) const;
    bool IsSeen(const Rect& area, Color tint) const;
    Color Faded(Color color) const { return color.WithAlpha(std::min(color.a * placement.opacity, 1.0f)); }
    IRenderer& ClippedRenderer() const;

    Placement placement;
    Mode mode;
};

}  // namespace sizzlyn
