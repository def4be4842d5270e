#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/Art.h"
#include "platform/graphics/Renderer.h"

namespace sizzlyn {

/// Art rasterised at the sizes at which it is shown, so that most of it is drawn pixel for pixel.
class TextureCache {
public:
    /// One way of showing a picture.
    struct Look {
        const Art* art = nullptr;
        Size2i pixels;
        float density = 0;  ///< Matters to sliced art only.
        bool isGrey = false;

        bool operator==(const Look&) const = default;
    };

    explicit TextureCache(IRenderer& renderer) : renderer(renderer) {}

    /// Rasterises on the spot what has not been prepared. The texture is good until the next call.
    const ITexture* Get(const Look& look);

    /// Notes that a look will be needed.
    void Request(const Look& look);
    /// Frees all that was not requested since the last call, and rasterises what was, on every core.
    void KeepOnlyRequested();

    /// All that has been rasterised, ahead or on the spot.
    std::int64_t RasterisedPixels() const { return rasterisedPixels; }

private:
    struct Entry {
        Look look;
        std::unique_ptr<ITexture> texture;
        bool isRasterised = false;
        bool isRequested = false;
    };

    Entry& EntryFor(const Look& look);
    void Store(Entry& entry, const std::optional<Bitmap>& bitmap);

    IRenderer& renderer;
    /// Each picture's looks, the most recently used first.
    std::unordered_map<const Art*, std::vector<Entry>> entries;
    std::int64_t rasterisedPixels = 0;
};

}  // namespace sizzlyn
