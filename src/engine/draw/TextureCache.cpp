#include "engine/draw/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

#include "engine/draw/Grey.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// Bounds the memory of a picture whose size keeps changing, such as a growing bar.
constexpr std::size_t MOST_LOOKS_OF_ONE_PICTURE = 32;
/// Each strip of a picture reads its whole document again, so none is made smaller than this.
constexpr std::int64_t LEAST_STRIP_PIXELS = std::int64_t{256} * 256;

/// Some rows of a picture that is being rasterised, with what they came to.
struct Strip {
    const TextureCache::Look* look = nullptr;
    /// Which of the pictures being rasterised it belongs to.
    std::size_t picture = 0;
    Rows rows;
    std::optional<Bitmap> bitmap;
};

std::int64_t PixelsOf(Size2i size) {
    return std::int64_t{size.x} * size.y;
}

unsigned Cores() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

/// A large picture is cut into strips of rows, as many as its share of all the work fills, so that the cores share a
/// backdrop rather than wait for the one that draws it. That is only while there are fewer pictures than cores: each
/// strip reads the document again and needs memory of its own. The borders of sliced art are drawn whole, and are
/// small.
void CutIntoStrips(const TextureCache::Look& look, std::size_t picture, std::optional<std::int64_t> share,
                   std::vector<Strip>& strips) {
    const int height = look.pixels.y;
    const auto count =
        look.art->slices || !share
            ? 1
            : static_cast<int>(std::clamp<std::int64_t>((PixelsOf(look.pixels) + *share - 1) / *share, 1, height));
    for (int i = 0; i < count; ++i) {
        const int first = height * i / count;
        strips.push_back({&look, picture, {first, height * (i + 1) / count - first}});
    }
}

std::optional<Bitmap> Rasterise(const Strip& strip) {
    const TextureCache::Look& look = *strip.look;
    std::optional<Bitmap> bitmap = strip.rows.count == look.pixels.y ? look.art->Rasterise(look.pixels, look.density)
                                                                     : look.art->RasteriseRows(look.pixels, strip.rows);
    if (bitmap && look.isGrey) MakeGrey(*bitmap);
    return bitmap;
}

/// The strips of one picture put back together, top to bottom; nothing if any of them was not drawn as asked.
std::optional<Bitmap> Joined(std::span<Strip> strips) {
    if (strips.size() == 1) return std::move(strips.front().bitmap);
    const auto isDrawn = [](const Strip& strip) {
        return strip.bitmap && strip.bitmap->size == Size2i(strip.look->pixels.x, strip.rows.count);
    };
    if (!std::ranges::all_of(strips, isDrawn)) return std::nullopt;

    Bitmap whole{strips.front().look->pixels, {}};
    whole.pixels.reserve(PixelsOf(whole.size));
    for (Strip& strip : strips) {
        whole.pixels.insert(whole.pixels.end(), strip.bitmap->pixels.begin(), strip.bitmap->pixels.end());
        strip.bitmap.reset();  // so that no more than one picture is held twice
    }
    return whole;
}

/// Makes each of `count` bitmaps on every core and hands it to `use` on this thread as soon as it is made, so that a
/// scene's bitmaps are not all held at once. A core waits before making another while `use` lags far behind.
void OnEveryCore(std::size_t count, const std::function<std::optional<Bitmap>(std::size_t)>& make,
                 const std::function<void(std::size_t, std::optional<Bitmap>)>& use) {
    const std::size_t cores = std::min<std::size_t>(count, Cores());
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
    if (!entry.isRasterised) Store(entry, Rasterise(Strip{&entry.look, 0, {0, look.pixels.y}}));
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

    std::int64_t pixels = 0;
    for (const Entry* entry : missing) pixels += PixelsOf(entry->look.pixels);
    const auto share =
        missing.size() < Cores() ? std::optional(std::max(pixels / Cores(), LEAST_STRIP_PIXELS)) : std::nullopt;

    // Each picture's strips come one after another, and it is stored once the last of them is drawn.
    std::vector<Strip> strips;
    std::vector<std::size_t> firstStrip, stripCount;
    for (std::size_t picture = 0; picture < missing.size(); ++picture) {
        firstStrip.push_back(strips.size());
        CutIntoStrips(missing[picture]->look, picture, share, strips);
        stripCount.push_back(strips.size() - firstStrip.back());
    }
    std::vector<std::size_t> stripsLeft = stripCount;

    // The largest first, so that no core is left with a large strip when the others are done.
    std::vector<Strip*> bySize;
    bySize.reserve(strips.size());
    for (Strip& strip : strips) bySize.push_back(&strip);
    std::ranges::sort(bySize, std::greater(), [](const Strip* s) { return s->look->pixels.x * s->rows.count; });
    OnEveryCore(
        bySize.size(), [&](std::size_t i) { return Rasterise(*bySize[i]); },
        [&](std::size_t i, std::optional<Bitmap> bitmap) {
            Strip& strip = *bySize[i];
            strip.bitmap = std::move(bitmap);
            const std::size_t picture = strip.picture;
            if (--stripsLeft[picture] == 0)
                Store(*missing[picture], Joined(std::span(strips).subspan(firstStrip[picture], stripCount[picture])));
        });
}

}  // namespace sizzlyn
