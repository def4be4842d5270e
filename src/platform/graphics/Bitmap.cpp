/*
 * Converts between encoded pictures and Bitmap. SVG is drawn by rewriting the opening tag so that
 * the document itself has the wanted size and rows, then letting SDL_image load it; PNG and JPEG
 * are recognised by their content. Both ways end in ToBitmap, which turns a null, empty or
 * oversized surface into no result, so callers have to check the optional. Encoding goes the other
 * way and throws on failure.
 */
#include "platform/graphics/Bitmap.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/sdl/Sdl.h"

namespace sizzlyn {
namespace {

/// No larger a picture fits into a texture everywhere.
constexpr int LONGEST_SIDE = 8192;

bool IsDrawable(Size2i size) {
    return size.x > 0 && size.y > 0 && size.x <= LONGEST_SIDE && size.y <= LONGEST_SIDE;
}

std::optional<Bitmap> ToBitmap(Sdl::Surface surface) {
    if (!surface || !IsDrawable({surface->w, surface->h})) return std::nullopt;
    if (surface->format->format != Sdl::BITMAP_FORMAT) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), Sdl::BITMAP_FORMAT, 0));
        if (!surface) return std::nullopt;
    }

    Bitmap bitmap = Sdl::BlankBitmap({surface->w, surface->h});
    // Source and target have the same format, so this only copies; it is told both pitches because
    // the surface's rows may be padded.
    SDL_ConvertPixels(surface->w, surface->h, Sdl::BITMAP_FORMAT, surface->pixels, surface->pitch, Sdl::BITMAP_FORMAT,
                      bitmap.pixels.data(), Sdl::PitchOf(bitmap));
    return bitmap;
}

double NumberAttribute(const std::string& tag, std::string_view name) {
    // The leading space keeps "stroke-width" from passing for "width".
    const std::string opening = fmt::format(" {}=", name);
    const std::size_t at = tag.find(opening);
    // The extra 1 skips the opening quote, and the minimum stops at the terminator if the tag ends
    // there. SDL_atof reads up to the first character that cannot belong to a number, so "24px"
    // gives 24.
    return at == std::string::npos ? 0 : SDL_atof(tag.c_str() + std::min(at + opening.size() + 1, tag.size()));
}

/// The part of the drawing that the document shows: its viewBox, or else its width and height.
std::array<double, 4> ViewBox(const std::string& tag) {
    constexpr std::string_view OPENING = " viewBox=\"";
    const std::size_t at = tag.find(OPENING);
    if (at == std::string::npos) return {0, 0, NumberAttribute(tag, "width"), NumberAttribute(tag, "height")};

    std::array<double, 4> box{};
    const char* next = tag.c_str() + at + OPENING.size();
    for (double& number : box) {
        next += std::strspn(next, " ,");
        char* end = nullptr;
        number = SDL_strtod(next, &end);
        next = end;
    }
    return box;
}

/// The document with `size` as its own, cut down to `rows`. The loader scales only evenly and rounds up, so it can miss
/// a size by a pixel or more; of two attributes of one name, it heeds the later.
std::optional<std::string> Stretched(std::string_view svg, Size2i size, Rows rows) {
    const std::size_t begin = svg.find("<svg");
    std::size_t end = svg.find('>', begin);
    // Without an "<svg", begin is npos, the search from there finds nothing either, and this
    // returns.
    if (end == std::string_view::npos) return std::nullopt;
    // In a self-closing tag the attributes must go before the slash.
    if (svg[end - 1] == '/') --end;

    const auto [x, y, width, height] = ViewBox(std::string(svg.substr(begin, end - begin)));
    // For a viewBox of 0 0 100 50, a size of 200 by 100 and 50 rows from row 25, the new box is 0
    // 12.5 100 25, drawn at 200 by 50.
    const std::string attributes =
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none" viewBox="{} {} {} {}")", size.x, rows.count,
                    x, y + height * rows.first / size.y, width, height * rows.count / size.y);
    return std::string(svg).insert(end, attributes);
}

/// A stream that appends what is written to `bytes`.
Sdl::Stream StreamInto(std::string& bytes) {
    Sdl::Stream stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<Bitmap> RasteriseSvg(std::string_view svg, Size2i size) {
    return RasteriseSvgRows(svg, size, {0, size.y});
}

std::optional<Bitmap> RasteriseSvgRows(std::string_view svg, Size2i size, Rows rows) {
    const bool isInside = rows.first >= 0 && rows.count > 0 && rows.first + rows.count <= size.y;
    const auto document = IsDrawable(size) && isInside ? Stretched(svg, size, rows) : std::nullopt;
    if (!document) return std::nullopt;
    return ToBitmap(Sdl::Surface(IMG_LoadSizedSVG_RW(Sdl::StreamOf(*document).get(), size.x, rows.count)));
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    const Sdl::Stream stream = Sdl::StreamOf(bytes);
    if (!stream) return std::nullopt;
    // The checks put the stream back where it was, so it can be tested again and then decoded from
    // the start.
    if (IMG_isPNG(stream.get())) return ToBitmap(Sdl::Surface(IMG_LoadPNG_RW(stream.get())));
    if (IMG_isJPG(stream.get())) return ToBitmap(Sdl::Surface(IMG_LoadJPG_RW(stream.get())));
    return std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
    const Sdl::Surface surface = Sdl::SurfaceOver(bitmap);
    std::string bytes;
    // The 0 leaves the stream open for its owner to close.
    if (!surface || IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), 0) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", IMG_GetError()));
    }
    return bytes;
}

}  // namespace sizzlyn
