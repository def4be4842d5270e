#include "platform/graphics/FontFace.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

namespace sizzlyn {
namespace {

/// The fonts are designed on a grid of this many units to the em, so whole pixels at this size are exact.
constexpr int RULER_SIZE = 1000;
constexpr int FULL_COVERAGE = 255;

/// How much of each pixel a shape covers.
struct Coverage {
    Sdl::Surface surface;
    Size2i pen;

    std::uint8_t* Row(int y) const {
        return static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    }
};

/// SDL2_ttf knows whole pixels only. Drawing larger and averaging gives the fractions, which small text needs for even
/// spacing and weight.
int OversamplingAt(float size) {
    return size < 40 ? 4 : size < 120 ? 2 : 1;
}

Coverage Render(TTF_Font* font, char32_t character, int outline) {
    TTF_SetFontOutline(font, outline);
    Coverage coverage;
    // In a shaded surface the palette index is the coverage.
    coverage.surface.reset(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    TTF_SetFontOutline(font, 0);

    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    coverage.pen = Size2i(std::max(0, -left), std::max(TTF_FontAscent(font), top)) + outline;
    return coverage;
}

/// A stroke runs along the edge and leaves the middle of a thick stem hollow.
void FillHollows(Coverage& stroke, const Coverage& shape) {
    const Size2i inset = stroke.pen - shape.pen;
    const int width = std::min(shape.surface->w, stroke.surface->w - inset.x);
    const int height = std::min(shape.surface->h, stroke.surface->h - inset.y);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = shape.Row(y);
        std::uint8_t* to = stroke.Row(y + inset.y) + inset.x;
        for (int x = 0; x < width; ++x) {
            if (from[x] != 0) to[x] = FULL_COVERAGE;
        }
    }
}

/// The first and the last pixel that are not blank, in both directions.
std::optional<std::pair<Size2i, Size2i>> InkBounds(const Coverage& coverage) {
    Size2i first(coverage.surface->w, coverage.surface->h), last(-1);
    for (int y = 0; y < coverage.surface->h; ++y) {
        const std::uint8_t* row = coverage.Row(y);
        int left = 0, right = coverage.surface->w - 1;
        while (left <= right && row[left] == 0) ++left;
        if (left > right) continue;
        while (row[right] == 0) --right;
        first = {std::min(first.x, left), std::min(first.y, y)};
        last = {std::max(last.x, right), y};
    }
    if (last.y < 0) return std::nullopt;
    return std::pair(first, last);
}

/// Averages blocks of `factor` pixels a side. A clear border keeps the edge smooth when the picture is scaled.
std::optional<GlyphImage> Reduce(const Coverage& coverage, int factor) {
    const auto bounds = InkBounds(coverage);
    if (!bounds) return std::nullopt;
    const auto [first, last] = *bounds;
    const auto blockOf = [&](Size2i pixel) {
        return Size2i(glm::floor(Vec2(pixel - coverage.pen) / static_cast<float>(factor)));
    };

    GlyphImage image{.offset = blockOf(first) - 1};
    const Size2i size = image.bitmap.size = blockOf(last) + 2 - image.offset;
    const Size2i corner = coverage.pen + image.offset * factor;
    std::vector<int> sums(static_cast<std::size_t>(size.x) * size.y);
    for (int y = first.y; y <= last.y; ++y) {
        const std::uint8_t* row = coverage.Row(y);
        int* sumRow = &sums[static_cast<std::size_t>((y - corner.y) / factor) * size.x];
        for (int x = first.x; x <= last.x; ++x) sumRow[(x - corner.x) / factor] += row[x];
    }

    image.bitmap.pixels.reserve(sums.size());
    for (const int sum : sums) {
        image.bitmap.pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(sum / (factor * factor))});
    }
    return image;
}

/// The pixels, joined to `start`, that are not fully covered.
std::vector<int> GapAt(int start, const Bitmap& bitmap, std::vector<bool>& seen) {
    std::vector<int> gap;
    const auto visit = [&](int index) {
        if (index < 0 || index >= std::ssize(seen) || seen[index] || bitmap.pixels[index].a == FULL_COVERAGE) return;
        seen[index] = true;
        gap.push_back(index);
    };
    visit(start);
    for (std::size_t i = 0; i < gap.size(); ++i) {
        for (const int step : {-1, 1, -bitmap.size.x, bitmap.size.x}) visit(gap[i] + step);
    }
    return gap;
}

/// Where a stroke meets or crosses itself inside a letter, specks of the background would show through.
void CloseSpecks(Bitmap& bitmap, float outline) {
    const float largestSpeck = 4 * outline * outline;
    std::vector<bool> seen(bitmap.pixels.size());
    GapAt(0, bitmap, seen);  // The outside.
    for (int start = 0; start < std::ssize(seen); ++start) {
        if (seen[start] || bitmap.pixels[start].a == FULL_COVERAGE) continue;
        const std::vector<int> gap = GapAt(start, bitmap, seen);
        if (static_cast<float>(gap.size()) > largestSpeck) continue;
        for (const int index : gap) bitmap.pixels[index].a = FULL_COVERAGE;
    }
}

}  // namespace

FontFace::FontFace(const char* file, int index) : ruler(Open(file, index)), brush(Open(file, index)) {
    if (ruler && brush) return;
    Log::Error("Cannot open the font {}: {}", file, TTF_GetError());
    ruler.reset();
}

FontFace::Font FontFace::Open(const char* file, int index) {
    Font font(TTF_OpenFontIndex(file, RULER_SIZE, index));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::optional<float> FontFace::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew && ruler && TTF_GlyphIsProvided32(ruler.get(), character)) {
        int advance = 0;
        TTF_GlyphMetrics32(ruler.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / RULER_SIZE;
    }
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && Advance(left) && Advance(right)) {
        // The fonts keep their kerning in tables that only the shaper reads, so the pair is shaped and measured.
        const int kerning = ShapedWidth({left, right}) - ShapedWidth({left}) - ShapedWidth({right}) + ShapedWidth({});
        entry->second = static_cast<float>(kerning) / RULER_SIZE;
    }
    return entry->second;
}

int FontFace::ShapedWidth(const std::u32string& text) {
    // The bars keep a glyph's overhang out of the measure.
    int width = 0;
    TTF_SizeUTF8(ruler.get(), Utf8::Encode(U'|' + text + U'|').c_str(), &width, nullptr);
    return width;
}

std::optional<GlyphImage> FontFace::Rasterise(const GlyphRequest& request) {
    const int factor = OversamplingAt(request.size);
    const auto enlarged = [factor](float length) { return static_cast<int>(std::lround(length * factor)); };
    if (!Advance(request.character) || enlarged(request.size) < 1) return std::nullopt;
    if (TTF_SetFontSize(brush.get(), enlarged(request.size)) != 0) return std::nullopt;

    Coverage coverage = Render(brush.get(), request.character, 0);
    if (!coverage.surface) return std::nullopt;
    if (request.outline > 0) {
        Coverage stroke = Render(brush.get(), request.character, std::max(1, enlarged(request.outline)));
        if (!stroke.surface) return std::nullopt;
        FillHollows(stroke, coverage);
        coverage = std::move(stroke);
    }
    coverage.pen.x -= enlarged(request.shift);
    std::optional<GlyphImage> image = Reduce(coverage, factor);
    if (image && request.outline > 0) CloseSpecks(image->bitmap, request.outline);
    return image;
}

}  // namespace sizzlyn
