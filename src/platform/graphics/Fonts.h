#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace sizzlyn {

/// Chinese, Japanese and Korean share many characters but draw them differently.
enum class HanStyle { Chinese, Japanese, Korean };

/// Whether a line may end after a character.
enum class LineBreak { Forbidden, Allowed, Required };

/// One character as it is to be drawn. Lengths are window pixels, and need not be whole.
struct GlyphRequest {
    char32_t character = 0;
    HanStyle hanStyle = HanStyle::Chinese;
    float size = 0;
    float outline = 0;  ///< Above zero, asks for the whole shape grown by this much, with round corners.
    float shift = 0;    ///< How far right of a whole pixel the pen stands, 0..1.

    auto operator<=>(const GlyphRequest&) const = default;
};

/// White pixels whose alpha is the shape.
struct GlyphImage {
    Bitmap bitmap;
    Size2i offset;  ///< From the pen on the baseline to the bitmap's top left corner, y down.
};

/// The game's one typeface, in every script. Measures are in ems, so a text is laid out alike in every window.
/// Main thread only.
class IFonts {
public:
    virtual ~IFonts() = default;

    virtual float CapitalHeight() const = 0;
    /// How far a character moves the pen; nothing when no font has it.
    virtual std::optional<float> Advance(char32_t character, HanStyle hanStyle) = 0;
    /// What to add to the advance of `left` when `right` follows it.
    virtual float Kerning(char32_t left, char32_t right) = 0;
    /// Nothing for a character that is blank or missing.
    virtual std::optional<GlyphImage> Rasterise(const GlyphRequest& request) = 0;
    /// One answer for each character, by the rules of the language with that ISO code ("ja").
    virtual std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language) = 0;
};

/// The rule for a language whose own rules cannot be had: a line must end after a newline and after the last character,
/// and may end after a space or a tab.
std::vector<LineBreak> PlainLineBreaks(std::u32string_view text);

/// Noto Sans Bold, with Noto Sans CJK Bold for what it lacks. A font's file is opened when it is first needed.
std::unique_ptr<IFonts> MakeNotoFonts();

}  // namespace sizzlyn
