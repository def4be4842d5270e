/*
 * Converts between UTF-8 and single characters, in both directions by the same tables, which are
 * indexed by the number of continuation bytes. Bad input never stops a conversion: it turns into
 * `REPLACEMENT`, and the work goes on behind it.
 */
#include "platform/base/Utf8.h"

#include <array>
#include <bit>

namespace sizzlyn::Utf8 {
namespace {

/// The first character that needs 0, 1, 2 and 3 continuation bytes.
constexpr std::array<char32_t, 4> FIRST_CHARACTER = {0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned char, 4> LEAD_MARK = {0x00, 0xc0, 0xe0, 0xf0};
constexpr unsigned char CONTINUATION_MARK = 0x80;
constexpr unsigned char CONTINUATION_MASK = 0x3f;
constexpr int CONTINUATION_BITS = 6;

// Surrogates (0xd800 to 0xdfff) and values above 0x10ffff are no characters.
bool IsCharacter(char32_t value) {
    return value < 0xd800 || (value > 0xdfff && value <= 0x10ffff);
}

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// Cuts one character off the front of `text`, which must not be empty. The lead byte's leading
// ones give the length: for e2 82 ac there are 3, the lead leaves 0x02, and the next two bytes
// make it 0x82 and then 0x20ac.
char32_t TakeCharacter(std::string_view& text) {
    const int ones = LeadingOnes(text.front());
    char32_t value = static_cast<unsigned char>(text.front()) & 0xff >> ones;
    text.remove_prefix(1);
    if (ones == 0) return value;
    if (ones == 1 || ones > 4) return REPLACEMENT;

    for (int i = 1; i < ones; ++i) {
        // The byte that breaks a sequence stays in `text`, so e2 followed by "A" gives
        // `REPLACEMENT` and then "A".
        if (text.empty() || LeadingOnes(text.front()) != 1) return REPLACEMENT;
        value = value << CONTINUATION_BITS | (text.front() & CONTINUATION_MASK);
        text.remove_prefix(1);
    }
    // Rejects overlong forms: c0 80 decodes to 0, but two bytes must hold at least 0x80.
    return value >= FIRST_CHARACTER[ones - 1] && IsCharacter(value) ? value : REPLACEMENT;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!IsCharacter(character)) character = REPLACEMENT;
        int rest = static_cast<int>(FIRST_CHARACTER.size()) - 1;
        while (character < FIRST_CHARACTER[rest]) --rest;

        text += static_cast<char>(LEAD_MARK[rest] | character >> rest * CONTINUATION_BITS);
        // For 0x20ac `rest` starts at 2: the lead is e2, then the shifts by 6 and 0 bits give 82
        // and ac.
        while (rest-- > 0) {
            text += static_cast<char>(CONTINUATION_MARK | (character >> rest * CONTINUATION_BITS & CONTINUATION_MASK));
        }
    }
    return text;
}

}  // namespace sizzlyn::Utf8
