/*
 * Draws a laid-out text into one bitmap by collecting stamps, each a cached glyph shape with a
 * corner and a colour, and blending them in order onto a sheet as large as their union. The shadow
 * comes first, then the outline, then the fill. Stamps point into the glyph cache, so they must be
 * used before the next call, which may empty it.
 */
#include "engine/text/TextRasteriser.h"

#include <cmath>

#include "engine/Host.h"
#include "engine/draw/Grey.h"

namespace sizzlyn {
namespace {

/// Every size of every glyph is kept until there are this many pixels; then the cache starts afresh.
constexpr std::size_t MOST_CACHED_PIXELS = 4'000'000;
/// Every graphics card takes a texture of this size.
constexpr float LARGEST_SIDE = 4096;
constexpr int OPAQUE = 255;

/// At how many places within a pixel a glyph may stand. Only small text needs more than one to be evenly spaced.
float PlacesPerPixel(float size) {
    return size < 24 ? 4 : size < 48 ? 2 : 1;
}

Bitmap::Pixel ToPixel(Color color) {
    const auto byte = [](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the clamped channel is never negative, so this rounds.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * OPAQUE + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Colours are stored unmultiplied, so the mix is divided by the combined alpha. Ink of alpha 128
// over an opaque pixel keeps 127 of it, for a total of 255. Alpha must be above zero, or a clear
// pixel would make the total zero and the division fail.
void Blend(Bitmap::Pixel& under, Bitmap::Pixel ink, int alpha) {
    const int kept = under.a * (OPAQUE - alpha) / OPAQUE;
    const int total = alpha + kept;
    const auto mix = [=](int top, int bottom) {
        return static_cast<std::uint8_t>((top * alpha + bottom * kept) / total);
    };
    under = {mix(ink.r, under.r), mix(ink.g, under.g), mix(ink.b, under.b), static_cast<std::uint8_t>(total)};
}

void Print(Bitmap& paper, const Bitmap& shape, Size2i corner, Bitmap::Pixel ink) {
    // Clips at the right and bottom only, so the corner must not be negative. Either side can come
    // out at zero or less when the shape lies wholly beyond a sheet that was cut to the largest
    // side.
    const Size2i size = glm::min(shape.size, paper.size - corner);
    for (int y = 0; y < size.y && size.x > 0; ++y) {
        const Bitmap::Pixel* from = &shape.pixels[static_cast<std::size_t>(y) * shape.size.x];
        Bitmap::Pixel* to = &paper.pixels[(corner.y + y) * paper.size.x + corner.x];
        for (int x = 0; x < size.x; ++x) {
            // Only the shape's alpha counts; its colour is ignored in favour of the ink's.
            const int alpha = from[x].a * ink.a / OPAQUE;
            if (alpha > 0) Blend(to[x], ink, alpha);
        }
    }
}

}  // namespace

std::optional<TextRasteriser::Picture> TextRasteriser::Rasterise(const TextLayout& layout,
                                                                 std::span<const std::optional<Color>> colors,
                                                                 const TextPaint& paint) {
    const std::vector<Stamp> stamps = Stamps(layout, colors, paint);
    // Also guards the call to front() below, which needs at least one stamp.
    if (stamps.empty()) return std::nullopt;

    Rect bounds;
    for (const Stamp& stamp : stamps) bounds = bounds.Union({stamp.corner, stamp.shape->size});
    Picture picture{.offset = bounds.min};
    Bitmap& bitmap = picture.bitmap;
    bitmap.size = glm::min(bounds.size, LARGEST_SIDE);
    // Clear pixels have the rim's colour, which filtering mixes into the edge when the picture is scaled.
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y,
                         ToPixel(stamps.front().color.WithAlpha(0)));

    for (const Stamp& stamp : stamps) Print(bitmap, *stamp.shape, stamp.corner - picture.offset, ToPixel(stamp.color));
    if (paint.isGrey) MakeGrey(bitmap);
    return picture;
}

std::vector<TextRasteriser::Stamp> TextRasteriser::Stamps(const TextLayout& layout,
                                                          std::span<const std::optional<Color>> colors,
                                                          const TextPaint& paint) {
    // The cache is emptied only here, before any stamp points into it. Within a call it may grow
    // past the limit, and since a map's entries stay where they are on insertion, earlier stamps
    // remain good.
    if (cachedPixels > MOST_CACHED_PIXELS) *this = {};

    const float size = layout.size * paint.density;
    const float places = PlacesPerPixel(size);
    std::vector<Stamp> stamps;
    const auto addLayer = [&](float outline, Vec2 offset, auto colorOf) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            // Snapping to a few places keeps the number of distinct cached shapes small. With four
            // places 10.3 becomes 10.25: the pen stands at 10 and the glyph is requested with a
            // shift of 0.25.
            const float x = std::round(placed.pen.x * paint.density * places) / places;
            const Vec2 pen(std::floor(x), std::round(placed.pen.y * paint.density));
            const auto& glyph = Glyph({placed.character, layout.hanStyle, size, outline * paint.density, x - pen.x});
            if (!glyph) continue;
            // The offset is rounded by itself, so a shadow moves by whole pixels and its glyphs
            // keep the spacing of the text above it.
            const Size2i corner = Size2i(pen + glm::round(offset * paint.density)) + glyph->offset;
            stamps.push_back({&glyph->bitmap, corner, colorOf(placed.index)});
        }
    };

    if (paint.shadowOffset != Vec2(0))
        addLayer(paint.outlineWidth, paint.shadowOffset, [&](auto) { return paint.shadow; });
    if (paint.outlineWidth > 0) addLayer(paint.outlineWidth, {}, [&](auto) { return paint.outline; });
    addLayer(0, {},
             [&](std::size_t index) { return colors.empty() ? paint.fill : colors[index].value_or(paint.fill); });
    return stamps;
}

// A glyph without an image is remembered too, so the fonts are asked once per request until the
// cache is emptied. It counts as one pixel, so that such entries also use up the limit.
const std::optional<GlyphImage>& TextRasteriser::Glyph(const GlyphRequest& request) {
    const auto [entry, isNew] = glyphs.try_emplace(request);
    std::optional<GlyphImage>& glyph = entry->second;
    if (isNew) {
        glyph = Host().fonts->Rasterise(request);
        cachedPixels += glyph ? glyph->bitmap.pixels.size() : 1;
    }
    return glyph;
}

}  // namespace sizzlyn
