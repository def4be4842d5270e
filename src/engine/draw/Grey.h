#pragma once

#include "platform/graphics/Bitmap.h"

namespace sizzlyn {

/// The look of what is locked or disabled: each pixel keeps only its brightness.
inline void MakeGrey(Bitmap& bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
}

}  // namespace sizzlyn
