/*
 * Declares one function for each area of the gallery and lists them in the table that is walked to
 * collect the entries. An area that is declared but left out of the table would not appear in the
 * gallery.
 */
#pragma once

#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

GalleryEntries StartGallery();
GalleryEntries AccountGallery();
GalleryEntries HubGallery();
GalleryEntries RestaurantPanelGallery();
GalleryEntries ShopGallery();
GalleryEntries KitGallery();
GalleryEntries LevelGallery();
GalleryEntries KitchenGallery();
GalleryEntries TutorialGallery();
GalleryEntries ProgressionGallery();
GalleryEntries SdkGallery();

/// The gallery's areas, in the order of the contact sheet.
inline constexpr GalleryEntries (*GALLERY_AREAS[])() = {
    StartGallery, AccountGallery, HubGallery,      RestaurantPanelGallery, ShopGallery, KitGallery,
    LevelGallery, KitchenGallery, TutorialGallery, ProgressionGallery,     SdkGallery,
};

}  // namespace sizzlyn
