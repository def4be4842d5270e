#pragma once

#include <string>
#include <vector>

#include "tools/dev/gallery/GalleryEntry.h"

namespace sizzlyn {

/// Looks at one screen in every language and in windows from 4:3 to 21:9, without drawing it. Answers a line for each
/// text that overflows, is cut by the window's edge or is a raw key, each control that is cut or out of reach, each
/// tutorial page whose guide hides what it is about or that speaks of an order not yet shown, whatever shows or takes
/// taps in front of the open popup without being a part of it, each hint hand that points at no live control and each
/// control seen over a live one of another layer.
std::vector<std::string> Inspect(const GalleryEntry& entry, DriverOptions options = {});

/// Inspects the entries side by side and prints their faults. Returns how many entries have any.
int InspectGallery(const GalleryEntries& entries, const DriverOptions& options);

}  // namespace sizzlyn
