#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/driver/Driver.h"

namespace sizzlyn {

/// One picture of the gallery.
struct GalleryEntry {
    /// The file's name without ".png". It begins with its area: "start_splash".
    std::string name;
    /// Brings a freshly installed game, at its first frame, to the moment of the picture.
    std::function<void(Driver& game)> stage;
};

using GalleryEntries = std::vector<GalleryEntry>;

}  // namespace sizzlyn
