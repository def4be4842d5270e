#pragma once

#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

GalleryEntries StartGallery();
GalleryEntries AccountGallery();
GalleryEntries HubGallery();
GalleryEntries KitGallery();
GalleryEntries LevelGallery();
GalleryEntries KitchenGallery();
GalleryEntries SdkGallery();

/// The gallery's areas, in the order of the contact sheet.
inline constexpr GalleryEntries (*GALLERY_AREAS[])() = {
    StartGallery,   AccountGallery, KitGallery,   LevelGallery,   SdkGallery, StartGallery, AccountGallery, KitGallery,
    KitchenGallery, SdkGallery,     StartGallery, AccountGallery, HubGallery, KitGallery,   SdkGallery,
};

}  // namespace sizzlyn
