#pragma once

#include <string_view>

#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

inline constexpr std::string_view CONTACT_SHEET_FILE = "contact_sheet.png";

/// The entries of all areas whose names begin so.
GalleryEntries GalleryEntriesNamed(std::string_view prefix);

/// Writes a PNG of each entry and a contact sheet, and prints its progress. Returns how many entries failed: by
/// throwing, crashing or logging an error. Text that overflows is only warned of.
int WriteGallery(const GalleryEntries& entries, const Files::Path& folder, DriverOptions options);

}  // namespace sizzlyn
