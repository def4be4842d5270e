/*
 * Turns drawing calls in canvas pixels into renderer calls in window pixels. A painter is a
 * placement and a mode; narrowing it by a part or a clip gives a changed copy and leaves the first
 * as it was. Art goes through `TextureFor`, which requests a texture in `Prepare` mode and fetches
 * one in `Draw` mode if the area is seen.
 */
#include "engine/draw/Painter.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/draw/Screen.h"
#include "engine/draw/TextureCache.h"

namespace sizzlyn {
namespace {

constexpr float LARGEST_TEXTURE = 8192;

// Rounds the edges, not the size, so rectangles that share an edge at 10.4 both have it at 10,
// with no gap.
Rect OnWholePixels(const Rect& rect) {
    return Rect::Between(glm::round(rect.min), glm::round(rect.Max()));
}

/// Where a ray from the middle of a unit square, `turn` of the way round from twelve o'clock, leaves it; y is down.
Vec2 OnSquare(float turn) {
    // Scales the direction until its longer part is one half: a turn of 1/8 gives (0.5, -0.5),
    // hence the corner (1, 0).
    const Vec2 direction = Rotated({0, -1}, turn * 360);
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

Painter::Painter(const Placement& placement, Mode mode) : placement(placement), mode(mode) {
    // `this->` is needed, as the parameter hides the member. The scaling happens only here; the
    // copies made by the methods below already carry it.
    this->placement.toWindow.scale *= placement.pixelSize;
}

Painter Painter::Within(const Transform& part, float alpha) const {
    Painter inner = *this;
    // The clip is in window pixels, so it does not follow the part.
    inner.placement.toWindow = placement.toWindow * part;
    inner.placement.opacity *= alpha;
    return inner;
}

Painter Painter::ClippedTo(const Rect& area) const {
    return ClippedToWindow(placement.toWindow.Apply(area));
}

Painter Painter::ClippedToWindow(const Rect& windowRect) const {
    Painter inner = *this;
    inner.placement.ClipTo(windowRect);
    return inner;
}

bool Painter::IsSeen(const Rect& area, Color tint) const {
    // Nothing is seen in `Prepare` mode, which is what stops each drawing method before it reaches
    // the renderer.
    if (mode != Mode::Draw || Faded(tint).a <= 0) return false;
    const Rect window = OnWholePixels(placement.clip.value_or(Rect{{0, 0}, Screen::Size()}));
    return !placement.toWindow.Apply(area).Intersection(window).IsEmpty();
}

IRenderer& Painter::ClippedRenderer() const {
    IRenderer& renderer = *Host().renderer;
    // Set before each draw, and lifted where there is none, so that no draw inherits the clip of
    // the one before.
    renderer.SetClip(placement.clip ? std::optional(OnWholePixels(*placement.clip)) : std::nullopt);
    return renderer;
}

const ITexture* Painter::TextureFor(const Art& art, const Rect& area, Color tint) const {
    if (area.IsEmpty()) return nullptr;

    TextureCache& textures = *Engine::Get().textures;
    const Size2i pixels(glm::clamp(glm::round(area.size * Density()), 1.0f, LARGEST_TEXTURE));
    // Density matters only for the borders of sliced art. Zero elsewhere lets equal pixel sizes
    // share one texture.
    const TextureCache::Look look{&art, pixels, art.slices ? Density() : 0, IsGrey()};
    // Comes before the test for being seen, so art outside the window or faded out is prepared
    // too.
    if (mode == Mode::Prepare) textures.Request(look);
    return IsSeen(area, tint) ? textures.Get(look) : nullptr;
}

void Painter::Fill(const Rect& area, Color color) const {
    // A turned area is filled as the upright rectangle around it.
    if (IsSeen(area, color)) ClippedRenderer().Fill(OnWholePixels(placement.toWindow.Apply(area)), Faded(color));
}

void Painter::DrawArt(const Art& art, const Rect& area, Color tint) const {
    if (const ITexture* texture = TextureFor(art, area, tint)) DrawTexture(*texture, area, tint);
}

void Painter::DrawArtSector(const Art& art, const Rect& area, float amount, Color tint) const {
    if (amount >= 1) return DrawArt(art, area, tint);
    const ITexture* texture = TextureFor(art, area, tint);
    if (!texture || amount <= 0) return;

    const auto vertex = [&](Vec2 uv) {
        // Texture coordinates run down while the area runs up, hence 1 - y.
        return Vertex{placement.toWindow.Apply(area.min + area.size * Vec2(uv.x, 1 - uv.y)), uv};
    };
    // With steps of an eighth, a corner of the square falls on a step, so each triangle's outer
    // side follows a straight edge.
    constexpr std::size_t EIGHTHS = 8;
    std::array<Vertex, 3 * EIGHTHS> fan;
    std::size_t count = 0;
    // An amount of 0.3 takes three rounds, from 0, 0.125 and 0.25, and the last one stops at 0.3.
    // Eight rounds are the most for an amount below 1, which is what the array holds.
    for (float from = 0; from < amount; from += 1.0f / EIGHTHS)
        for (const Vec2& uv : {Vec2(0.5f), OnSquare(from), OnSquare(std::min(from + 1.0f / EIGHTHS, amount))})
            fan[count++] = vertex(uv);
    ClippedRenderer().DrawTriangles(*texture, std::span(fan).first(count), Faded(tint));
}

void Painter::DrawTexture(const ITexture& texture, const Rect& area, Color tint) const {
    if (!IsSeen(area, tint)) return;

    // A plain copy is both the sharpest and by far the quickest way to draw, so near misses are made exact.
    const Transform& toWindow = placement.toWindow;
    const Vec2 pixels(texture.Size());
    const Vec2 exact = glm::abs(area.size * toWindow.scale);
    // An exact width of 150.45 for a texture of 150 counts as at rest and is drawn at 150.
    const bool isAtRest = std::abs(exact.x - pixels.x) < 1 && std::abs(exact.y - pixels.y) < 1;
    const Vec2 size = isAtRest ? pixels : glm::round(exact);
    if (size.x < 1 || size.y < 1) return;

    // The corner is set on a whole pixel. `toWindow` normally has a negative y scale, as y points
    // up in canvas space, so a positive one means that the picture is upside down.
    ClippedRenderer().Draw(texture, {.source = {{0, 0}, pixels},
                                     .target = {glm::floor(toWindow.Apply(area.Centre()) - size / 2.0f + 0.5f), size},
                                     .clockwiseDegrees = std::fmod(toWindow.rotation, 360.0f),
                                     .flipX = toWindow.scale.x<0, .flipY = toWindow.scale.y> 0,
                                     .tint = Faded(tint)});
}

}  // namespace sizzlyn
