#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace sizzlyn {

/// Pixels in memory, rows from the top, with straight alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    Size2i size;
    std::vector<Pixel> pixels;
};

/// Rows of a picture, from the top.
struct Rows {
    int first = 0;
    int count = 0;
};

/// Draws an SVG document at exactly `size`. Several threads may do so at once.
std::optional<Bitmap> RasteriseSvg(std::string_view svg, Size2i size);
/// Only `rows` of what `RasteriseSvg` draws, so that several threads can share a large picture. Each of them reads the
/// whole document.
std::optional<Bitmap> RasteriseSvgRows(std::string_view svg, Size2i size, Rows rows);
/// Decodes PNG or JPEG bytes, which may come from the network.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace sizzlyn
