#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Language.h"
#include "platform/graphics/Fonts.h"

namespace sizzlyn {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Shrinking stops here, where text is still easy to read on a phone.
inline constexpr float MIN_TEXT_SIZE = 26;

/// Where and how a text is to be set. Lengths are canvas pixels.
struct TextFrame {
    /// A side of zero sets no limit; the text is then aligned about that line.
    Vec2 box;
    float size = 0;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrink = true;
    float tracking = 0;  ///< Added between characters, in ems.
    /// Whose rules break the lines, and how its Han characters are drawn.
    const Language* language = &ENGLISH;

    bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    std::size_t index = 0;  ///< Its place in the text.
    Vec2 pen;               ///< On the baseline, from the top left of the box, y down.
};

/// A text broken into lines and placed in its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Without the blanks.
    float size = 0;                   ///< After shrinking.
    HanStyle hanStyle = HanStyle::Chinese;
    int lineCount = 0;
    Vec2 end;     ///< After the last character, halfway up its line: the place for a caret.
    Rect bounds;  ///< What the lines take up.
    /// Whether the text leaves its box, a word had to be cut, or a character is in no font.
    bool overflows = false;
};

/// Takes the largest size, from the frame's own down to `MIN_TEXT_SIZE`, at which the text fits with its words whole.
TextLayout LayOutText(std::u32string_view text, const TextFrame& frame, IFonts& fonts);

}  // namespace sizzlyn
