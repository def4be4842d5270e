#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/text/TextLayout.h"
#include "platform/base/Color.h"

namespace sizzlyn {

/// How a laid-out text is coloured. Lengths are canvas pixels.
struct TextPaint {
    float density = 1;  ///< Picture pixels to a canvas pixel.
    Color fill;
    float outlineWidth = 0;
    Color outline;
    Vec2 shadowOffset{0};  ///< y down; zero for none.
    Color shadow;
    bool isGrey = false;

    bool operator==(const TextPaint&) const = default;
};

/// Makes one picture of a whole text, out of glyphs that are each rasterised once. As one picture a text fades without
/// its outline showing through, and is scaled without its letters shifting against one another.
class TextRasteriser {
public:
    struct Picture {
        Bitmap bitmap;
        Size2i offset;  ///< From the top left of the text's box, y down.
    };

    /// `colors` is indexed by `PlacedGlyph::index`. Nothing for a blank text.
    std::optional<Picture> Rasterise(const TextLayout& layout, std::span<const std::optional<Color>> colors,
                                     const TextPaint& paint);
    /// Does the slow part of `Rasterise` ahead of time.
    void Prepare(const TextLayout& layout, const TextPaint& paint) { Stamps(layout, {}, paint); }

private:
    struct Stamp {
        const Bitmap* shape;
        Size2i corner;
        Color color;
    };

    /// Back to front. They are good until the next call.
    std::vector<Stamp> Stamps(const TextLayout& layout, std::span<const std::optional<Color>> colors,
                              const TextPaint& paint);
    const std::optional<GlyphImage>& Glyph(const GlyphRequest& request);

    std::map<GlyphRequest, std::optional<GlyphImage>> glyphs;
    std::size_t cachedPixels = 0;
};

}  // namespace sizzlyn
