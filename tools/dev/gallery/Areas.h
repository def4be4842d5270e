#pragma once

#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

GalleryEntries StartGallery();
GalleryEntries KitGallery();

/// The gallery's areas, in the order of the contact sheet.
inline constexpr GalleryEntries (*GALLERY_AREAS[])() = {
    StartGallery,
    KitGallery,
};

}  // namespace sizzlyn
