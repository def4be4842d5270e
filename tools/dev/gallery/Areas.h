#pragma once

#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

GalleryEntries StartGallery();
GalleryEntries AccountGallery();
GalleryEntries KitGallery();
GalleryEntries LevelGallery();
GalleryEntries SdkGallery();

/// The gallery's areas, in the order of the contact sheet.
inline constexpr GalleryEntries (*GALLERY_AREAS[])() = {
    StartGallery, AccountGallery, KitGallery, LevelGallery, SdkGallery,
};

}  // namespace sizzlyn
