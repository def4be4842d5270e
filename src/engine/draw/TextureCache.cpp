#include "engine/draw/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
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

/// Makes each of `count` bitmaps on every core and hands it to `use` on this thread as soon as it is made, so that a
/// scene's bitmaps are not all held at once. A core waits before making another while `use` lags far behind.
void OnEveryCore(std::size_t count, const std::function<std::optional<Bitmap>(std::size_t)>& make,
                 const std::function<void(std::size_t, std::optional<Bitmap>)>& use) {
    const std::size_t cores = std::min<std::size_t>(count, std::max(std::thread::hardware_concurrency(), 1u));
    const std::size_t mostHeld = 2 * cores;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<std::size_t, std::optional<Bitmap>>> made;
    std::size_t next = 0, held = 0;
    bool isStopped = false;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return isStopped || next == count || held < mostHeld; });
            if (isStopped || next == count) return;
            const std::size_t i = next++;
            ++held;
            lock.unlock();
            std::optional<Bitmap> bitmap = make(i);
            lock.lock();
            made.emplace_back(i, std::move(bitmap));
            changed.notify_all();
        }
    };
    std::vector<std::jthread> workers(cores);
    for (std::jthread& worker : workers) worker = std::jthread(work);

    try {
        for (std::size_t used = 0; used < count; ++used) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !made.empty(); });
            auto [i, bitmap] = std::move(made.front());
            made.pop_front();
            lock.unlock();
            use(i, std::move(bitmap));
            lock.lock();
            --held;
            changed.notify_all();
        }
    } catch (...) {
        const std::scoped_lock lock(mutex);
        isStopped = true;
        changed.notify_all();
        throw;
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
    OnEveryCore(
        missing.size(), [&](std::size_t i) { return Rasterise(missing[i]->look); },
        [&](std::size_t i, std::optional<Bitmap> bitmap) { Store(*missing[i], bitmap); });
}

}  // namespace sizzlyn
