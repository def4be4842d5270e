#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/graphics/Bitmap.h"

/// Many screens at a glance.
namespace sizzlyn::ContactSheet {

struct Tile {
    std::string caption;              ///< ASCII.
    std::optional<Bitmap> thumbnail;  ///< Nothing marks a failure.
};

Bitmap Thumbnail(const Bitmap& screen);
/// Lays the tiles out in rows. All are thumbnails of screens of that size.
Bitmap Compose(std::span<const Tile> tiles, Size2i screenSize);

}  // namespace sizzlyn::ContactSheet
