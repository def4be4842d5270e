#include "engine/draw/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/draw/Grey.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// Bounds the memory of a picture whose size keeps changing, such as a growing bar.
constexpr std::size_t MOST_LOOKS_OF_ONE_PICTURE = 32;

std::optional<Bitmap> Rasterise(const TextureCache::Look& look) {
    std::optional<Bitmap> bitmap = look.art->Rasterise(look.pixels, look.density);
    if (bitmap && look.isGrey) MakeGrey(*bitmap);
    return bitmap;
}

void OnEveryCore(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(std::thread::hardware_concurrency(), 1u)));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    }
}

}  // namespace

TextureCache::Entry& TextureCache::EntryFor(const Look& look) {
    std::vector<Entry>& looks = entries[look.art];
    auto found = std::ranges::find(looks, look, &Entry::look);
    if (found == looks.end()) {
        if (looks.size() == MOST_LOOKS_OF_ONE_PICTURE) looks.pop_back();
        found = looks.insert(looks.end(), Entry{look});
    }
    std::rotate(looks.begin(), found, found + 1);
    return looks.front();
}

void TextureCache::Store(Entry& entry, const std::optional<Bitmap>& bitmap) {
    entry.isRasterised = true;
    if (bitmap) {
        rasterisedPixels += std::int64_t{bitmap->size.x} * bitmap->size.y;
        entry.texture = renderer.CreateTexture(*bitmap);
    } else {
        Log::Error("The picture \"{}\" cannot be drawn", entry.look.art->name);
    }
}

const ITexture* TextureCache::Get(const Look& look) {
    Entry& entry = EntryFor(look);
    if (!entry.isRasterised) Store(entry, Rasterise(look));
    return entry.texture.get();
}

void TextureCache::Request(const Look& look) {
    EntryFor(look).isRequested = true;
}

void TextureCache::KeepOnlyRequested() {
    std::vector<Entry*> missing;
    for (auto& [art, looks] : entries) {
        std::erase_if(looks, [](const Entry& entry) { return !entry.isRequested; });
        for (Entry& entry : looks) {
            entry.isRequested = false;
            if (!entry.isRasterised) missing.push_back(&entry);
        }
    }

    // The largest first, so that no core is left with a backdrop when the others are done.
    std::ranges::sort(missing, std::greater(), [](const Entry* e) { return e->look.pixels.x * e->look.pixels.y; });
    std::vector<std::optional<Bitmap>> bitmaps(missing.size());
    OnEveryCore(missing.size(), [&](std::size_t i) { bitmaps[i] = Rasterise(missing[i]->look); });
    for (std::size_t i = 0; i < missing.size(); ++i) Store(*missing[i], std::exchange(bitmaps[i], std::nullopt));
}

}  // namespace sizzlyn
