#pragma once

#include <optional>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/graphics/Fonts.h"
#include "platform/sdl/Sdl.h"

namespace sizzlyn {

/// One face of a font file, through SDL2_ttf. A file that cannot be opened is logged, and has no characters.
class FontFace {
public:
    FontFace(const char* file, int index);

    std::optional<float> Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    std::optional<GlyphImage> Rasterise(const GlyphRequest& request);

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };
    using Font = Sdl::Owned<TTF_Font, TTF_CloseFont>;

    static Font Open(const char* file, int index);
    int ShapedWidth(const std::u32string& text);

    Library library;
    Font ruler;  ///< Stays at one large size.
    Font brush;  ///< Takes the size of each glyph that it draws.
    std::unordered_map<char32_t, std::optional<float>> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace sizzlyn
