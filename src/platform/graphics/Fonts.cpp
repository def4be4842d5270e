#include "platform/graphics/Fonts.h"

#include <map>

#include <linebreak.h>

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

class NotoFonts final : public IFonts {
public:
    NotoFonts() { init_linebreak(); }

    float CapitalHeight() const override { return CAPITAL_HEIGHT; }

    std::optional<float> Advance(char32_t character, HanStyle hanStyle) override {
        return FaceFor(character, hanStyle).Advance(character);
    }

    float Kerning(char32_t left, char32_t right) override { return MainFace().Kerning(left, right); }

    std::optional<GlyphImage> Rasterise(const GlyphRequest& request) override {
        return FaceFor(request.character, request.hanStyle).Rasterise(request);
    }

    std::vector<LineBreak> FindLineBreaks(std::u32string_view text) const override {
        if (text.empty()) return {};
        const std::vector<utf32_t> characters(text.begin(), text.end());
        std::vector<char> answers(text.size());
        set_linebreaks_utf32(characters.data(), characters.size(), nullptr, answers.data());

        std::vector<LineBreak> breaks;
        breaks.reserve(answers.size());
        for (const char answer : answers) {
            breaks.push_back(answer == LINEBREAK_MUSTBREAK    ? LineBreak::Required
                             : answer == LINEBREAK_ALLOWBREAK ? LineBreak::Allowed
                                                              : LineBreak::Forbidden);
        }
        return breaks;
    }

private:
    FontFace& MainFace() { return mainFace ? *mainFace : mainFace.emplace(MAIN_FILE, 0); }

    FontFace& FaceFor(char32_t character, HanStyle hanStyle) {
        if (MainFace().Advance(character)) return MainFace();
        return cjkFaces.try_emplace(hanStyle, CJK_FILE, CjkFaceIndex(hanStyle)).first->second;
    }

    std::optional<FontFace> mainFace;
    std::map<HanStyle, FontFace> cjkFaces;
};

}  // namespace

std::unique_ptr<IFonts> MakeNotoFonts() {
    return std::make_unique<NotoFonts>();
}

}  // namespace sizzlyn
