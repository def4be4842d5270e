#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

GalleryEntries StartGallery() {
    return {
        {"start_splash", [](Driver& game) { game.Advance(1); }},
    };
}

}  // namespace sizzlyn
