/*
 * Collects entries by the start of their names and turns each into a PNG, then gathers them all on
 * one contact sheet. Each entry is staged in a game of its own within a parallel job, which hands
 * its thumbnail back as encoded text. Once the jobs are done, the thumbnails are decoded and
 * composed in the order of the entries.
 */
#include "tools/dev/gallery/Gallery.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/dev/gallery/ContactSheet.h"
#include "tools/driver/FirstError.h"
#include "tools/driver/Parallel.h"

namespace sizzlyn {
namespace {

Bitmap Photograph(const GalleryEntry& entry, const DriverOptions& options) {
    Driver game(options);
    entry.stage(game);
    for (const Node& node : game.Look().nodes) {
        if (node.text && node.text->overflows) Log::Warning("{}: the text of {} does not fit", entry.name, node.path);
    }
    return game.Capture();
}

/// Returns the thumbnail as a PNG. The picture is written even when errors were logged, since it may show why.
std::string WritePicture(const GalleryEntry& entry, const Files::Path& folder, const DriverOptions& options) {
    Log::SetConsoleLevel(Log::Level::Warning);
    // Made before the game, so that errors logged at its launch count too.
    FirstError firstError;

    // The game is destroyed before this returns, so errors logged while it closes are counted as
    // well.
    const Bitmap picture = Photograph(entry, options);
    SavePng(folder / (entry.name + ".png"), picture);
    if (const std::string error = firstError.Text(); !error.empty()) throw DriverError(error);
    return EncodePng(ContactSheet::Thumbnail(picture));
}

}  // namespace

GalleryEntries GalleryEntriesNamed(std::string_view prefix) {
    GalleryEntries entries;
    for (const auto area : GALLERY_AREAS) {
        for (GalleryEntry& entry : area()) {
            // An empty prefix matches every entry. Moving is fine here, as each area builds its
            // list afresh for the call.
            if (entry.name.starts_with(prefix)) entries.push_back(std::move(entry));
        }
    }
    return entries;
}

int WriteGallery(const GalleryEntries& entries, const Files::Path& folder, DriverOptions options) {
    options.app.dataDir.clear();  // each picture is of a fresh install

    std::size_t finished = 0;
    const auto results = ForEachInParallel(
        entries.size(), [&](std::size_t index) { return WritePicture(entries[index], folder, options); },
        [&](std::size_t index, const JobResult& result) {
            // The text is an error message only on failure; on success it is the bytes of a PNG,
            // which must not be printed.
            const std::string failure = result.succeeded ? "" : " FAILED: " + result.text;
            // `finished` counts jobs as they end and `index` tells which one ended, so the count
            // rises steadily even when entries finish out of order.
            fmt::print("[{}/{}] {}{}\n", ++finished, entries.size(), entries[index].name, failure);
            std::fflush(stdout);
        });

    std::vector<ContactSheet::Tile> tiles;
    tiles.reserve(results.size());
    for (std::size_t index = 0; const JobResult& result : results) {
        // Failed entries keep their place as tiles without a thumbnail, so that every later
        // caption still meets its own picture.
        tiles.push_back({entries[index++].name, result.succeeded ? DecodeImage(result.text) : std::nullopt});
    }
    SavePng(folder / CONTACT_SHEET_FILE, ContactSheet::Compose(tiles, options.app.size));
    return static_cast<int>(std::ranges::count(results, false, &JobResult::succeeded));
}

}  // namespace sizzlyn
