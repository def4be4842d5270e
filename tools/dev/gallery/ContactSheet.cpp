/*
 * Shrinks screens to thumbnails and lays them out as a captioned grid. Thumbnails are averaged
 * pixel by pixel on the CPU, while the sheet is drawn by an offscreen renderer and read back. Both
 * sides take their size from the same function, so a thumbnail fills its cell only if the screen
 * size given for the sheet is that of the screens.
 */
#include "tools/dev/gallery/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Fonts.h"
#include "platform/sdl/SdlRenderer.h"

namespace sizzlyn::ContactSheet {
namespace {

constexpr int LONGEST_THUMBNAIL_SIDE = 480;
constexpr int GAP = 12;
constexpr int CAPTION_HEIGHT = 28;
constexpr float CAPTION_SIZE = 17;
constexpr float CAPTION_BASELINE = 20;
constexpr Color PAPER = Color::Hex(0x2b2230);
constexpr Color FAILURE = Color::Hex(0xdc4637);

// A screen of 1920x1080 becomes 480x270, and one with no side above 480 keeps its size. The
// multiplication comes first, since an integer ratio of 480 / 1920 would be 0.
Size2i ThumbnailSize(Size2i screen) {
    const int longest = std::max(screen.x, screen.y);
    return glm::max(screen * std::min(LONGEST_THUMBNAIL_SIDE, longest) / longest, 1);
}

// The box excludes `to` and must hold at least one pixel, for its area is the divisor. Alpha is
// ignored and the result is opaque.
Bitmap::Pixel Average(const Bitmap& bitmap, Size2i from, Size2i to) {
    glm::ivec3 sum(0);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Bitmap::Pixel pixel = bitmap.pixels[y * bitmap.size.x + x];
            sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
        }
    }
    const glm::vec<3, std::uint8_t> mean(sum / ((to.x - from.x) * (to.y - from.y)));
    return {mean.x, mean.y, mean.z, UINT8_MAX};
}

void Paste(IRenderer& renderer, const Bitmap& bitmap, Vec2 corner) {
    renderer.Draw(*renderer.CreateTexture(bitmap), {{Vec2(0), bitmap.size}, {corner, bitmap.size}});
}

void Write(IRenderer& renderer, IFonts& fonts, std::string_view text, Vec2 pen) {
    for (const unsigned char character : text) {
        // The fraction of the pen goes into the glyph and the whole part places it: a pen at 10.25
        // asks for a shift of 0.25 and pastes from 10.
        const GlyphRequest request{.character = character, .size = CAPTION_SIZE, .shift = glm::fract(pen.x)};
        if (const auto glyph = fonts.Rasterise(request))
            Paste(renderer, glyph->bitmap, glm::floor(pen) + Vec2(glyph->offset));
        // A character with no glyph, such as a space may be, still moves the pen by its advance.
        pen.x += fonts.Advance(character, request.hanStyle).value_or(0) * CAPTION_SIZE;
    }
}

}  // namespace

// Every pixel counts towards the result; the renderer's filter would skip most of them at this ratio.
Bitmap Thumbnail(const Bitmap& screen) {
    Bitmap small{.size = ThumbnailSize(screen.size)};
    for (Size2i at(0); at.y < small.size.y; ++at.y) {
        for (at.x = 0; at.x < small.size.x; ++at.x) {
            // Each box ends where the next begins, so no pixel is skipped or counted twice: from
            // 1920 to 480, column 1 averages pixels 4 to 7.
            small.pixels.push_back(Average(screen, at * screen.size / small.size, (at + 1) * screen.size / small.size));
        }
    }
    return small;
}

Bitmap Compose(std::span<const Tile> tiles, Size2i screenSize) {
    const int count = static_cast<int>(tiles.size());
    // Seven tiles make 3 columns and (7 + 2) / 3 = 3 rows. With no tiles there is still one
    // column, which keeps the divisions below from dividing by zero.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
    const Size2i picture = ThumbnailSize(screenSize);
    const Size2i cell = picture + Size2i(GAP, GAP + CAPTION_HEIGHT);

    const auto fonts = MakeNotoFonts();
    // A cell has its gap at the left and the top only, so one more closes the right and bottom
    // edges.
    const auto renderer = MakeOffscreenRenderer(cell * Size2i(columns, (count + columns - 1) / columns) + GAP);
    renderer->BeginFrame(PAPER);
    for (int index = 0; const auto& [caption, thumbnail] : tiles) {
        const Vec2 corner(cell * Size2i(index % columns, index / columns) + GAP);
        thumbnail ? Paste(*renderer, *thumbnail, corner) : renderer->Fill({corner, picture}, FAILURE);
        Write(*renderer, *fonts, caption, corner + Vec2(0, static_cast<float>(picture.y) + CAPTION_BASELINE));
        ++index;
    }
    return renderer->ReadPixels();
}

}  // namespace sizzlyn::ContactSheet
