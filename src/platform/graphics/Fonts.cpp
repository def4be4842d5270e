/*
 * Picks a font face for each character and finds where a line may end. Measuring and drawing
 * choose the face in the same way, so a glyph comes from the face that gave its advance. Line
 * breaks come from ICU's rules for the language, or from `PlainLineBreaks` when those cannot be
 * loaded. Faces and iterators are made at first use and then kept, so even a measuring call may
 * open a file.
 */
#include "platform/graphics/Fonts.h"

#include <map>
#include <string>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "platform/base/Log.h"
#include "platform/graphics/FontFace.h"

namespace sizzlyn {
namespace {

constexpr const char* MAIN_FILE = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* CJK_FILE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr float CAPITAL_HEIGHT = 0.714f;

int CjkFaceIndex(HanStyle style) {
    switch (style) {
        case HanStyle::Japanese: return 0;
        case HanStyle::Korean: return 1;
        case HanStyle::Chinese: break;
    }
    return 2;
}

/// Each language's rules for where a line may end, which differ in how they treat small kana and quotation marks.
class LineBreaker {
public:
    std::vector<LineBreak> Find(std::u32string_view text, std::string_view language) {
        // The iterator counts in UTF-16, so each character is found again by where it ends.
        icu::UnicodeString units;
        // Indexed by UTF-16 position. For "a", an emoji and "b" the length grows 1, 3, 4 and the
        // table becomes 0, 0, 1, 1, 2, so a boundary at 3 belongs to character 1.
        std::vector<std::size_t> characterEndingAt;
        for (std::size_t i = 0; i < text.size(); ++i) {
            units.append(static_cast<UChar32>(text[i]));
            characterEndingAt.resize(static_cast<std::size_t>(units.length()) + 1, i);
        }

        icu::BreakIterator* iterator = For(language);
        if (!iterator) return PlainLineBreaks(text);
        std::vector<LineBreak> breaks(text.size(), LineBreak::Forbidden);
        iterator->setText(units);
        // `next` passes over the boundary at 0, which ends no character. The last one is the
        // text's length, which maps to the last character.
        for (std::int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
            const bool isRequired = iterator->getRuleStatus() >= UBRK_LINE_HARD;
            breaks[characterEndingAt[static_cast<std::size_t>(at)]] =
                isRequired ? LineBreak::Required : LineBreak::Allowed;
        }
        // The end of the text need not count as a hard break for ICU, so it is set here. `back`
        // needs a text that is not empty, which `FindLineBreaks` ensures.
        breaks.back() = LineBreak::Required;
        return breaks;
    }

private:
    icu::BreakIterator* For(std::string_view language) {
        // A language that fails keeps its null entry, so it is logged and tried only once.
        auto [found, isNew] = iterators.try_emplace(std::string(language));
        if (isNew) {
            UErrorCode error = U_ZERO_ERROR;
            found->second.reset(icu::BreakIterator::createLineInstance(icu::Locale(found->first.c_str()), error));
            if (U_FAILURE(error)) {
                Log::Error("No line breaking rules for \"{}\": {}", language, u_errorName(error));
                found->second.reset();
            }
        }
        return found->second.get();
    }

    std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
};

class NotoFonts final : public IFonts {
public:
    float CapitalHeight() const override { return CAPITAL_HEIGHT; }

    std::optional<float> Advance(char32_t character, HanStyle hanStyle) override {
        return FaceFor(character, hanStyle).Advance(character);
    }

    // No `HanStyle` comes in to choose a CJK face by, so every pair is looked up in the main face.
    float Kerning(char32_t left, char32_t right) override { return MainFace().Kerning(left, right); }

    std::optional<GlyphImage> Rasterise(const GlyphRequest& request) override {
        return FaceFor(request.character, request.hanStyle).Rasterise(request);
    }

    std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language) override {
        if (text.empty()) return {};
        return lineBreaker.Find(text, language);
    }

private:
    FontFace& MainFace() { return mainFace ? *mainFace : mainFace.emplace(MAIN_FILE, 0); }

    // The main face goes first, so a character it has looks alike in every `HanStyle`. One that no
    // face has ends at the CJK face, which then answers with nothing.
    FontFace& FaceFor(char32_t character, HanStyle hanStyle) {
        if (MainFace().Advance(character)) return MainFace();
        // The face is built only when the style is new, and a map's elements stay put, so the
        // reference outlasts later insertions.
        return cjkFaces.try_emplace(hanStyle, CJK_FILE, CjkFaceIndex(hanStyle)).first->second;
    }

    std::optional<FontFace> mainFace;
    std::map<HanStyle, FontFace> cjkFaces;
    LineBreaker lineBreaker;
};

}  // namespace

std::vector<LineBreak> PlainLineBreaks(std::u32string_view text) {
    std::vector<LineBreak> breaks;
    breaks.reserve(text.size());
    for (const char32_t character : text) {
        const bool isBlank = character == U' ' || character == U'\t';
        breaks.push_back(character == U'\n' ? LineBreak::Required
                         : isBlank          ? LineBreak::Allowed
                                            : LineBreak::Forbidden);
    }
    // Overrides what the loop chose: "a b " gives Forbidden, Allowed, Forbidden, Required.
    if (!breaks.empty()) breaks.back() = LineBreak::Required;
    return breaks;
}

std::unique_ptr<IFonts> MakeNotoFonts() {
    return std::make_unique<NotoFonts>();
}

}  // namespace sizzlyn
