#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/base/Color.h"
#include "platform/graphics/Bitmap.h"

namespace sizzlyn {

/// A bitmap made ready for drawing. It must not outlive its renderer.
class ITexture {
public:
    virtual ~ITexture() = default;

    virtual Size2i Size() const = 0;
    /// Replaces the pixels with others of the same size.
    virtual void Update(const Bitmap& bitmap) = 0;
};

/// Part of a texture, placed in the window. It is mirrored first, then turned about the middle of `target`.
struct Quad {
    Rect source;  ///< Whole texture pixels.
    Rect target;  ///< Whole window pixels.
    float clockwiseDegrees = 0;
    bool flipX = false;
    bool flipY = false;
    Color tint;

    bool operator==(const Quad&) const = default;
};

struct Vertex {
    Vec2 position;  ///< Window pixels.
    Vec2 uv;        ///< 0..1 across the texture.

    bool operator==(const Vertex&) const = default;
};

/// Draws into the window, or into memory where there is none. Positions are pixels from the top left.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual Size2i Size() const = 0;
    virtual std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) = 0;

    virtual void BeginFrame(Color background) = 0;
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    virtual void Fill(const Rect& target, Color color) = 0;
    virtual void Draw(const ITexture& texture, const Quad& quad) = 0;
    virtual void DrawTriangles(const ITexture& texture, std::span<const Vertex> vertices, Color tint) = 0;
    /// What has been drawn since `BeginFrame`.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;
    /// Presents a frame that differs from the one presented before it only within `changed`. A window that can shows
    /// just those parts anew.
    virtual void PresentChanged(std::span<const Rect> /*changed*/) { Present(); }
};

}  // namespace sizzlyn
