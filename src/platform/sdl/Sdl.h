#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "platform/graphics/Bitmap.h"

/// Ownership of SDL's objects, for the platform's own sources.
namespace sizzlyn::Sdl {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

/// The layout of `Bitmap::Pixel`.
inline constexpr Uint32 BITMAP_FORMAT = SDL_PIXELFORMAT_RGBA32;

inline int PitchOf(const Bitmap& bitmap) {
    return bitmap.size.x * static_cast<int>(sizeof(Bitmap::Pixel));
}

inline Bitmap BlankBitmap(Size2i size) {
    return {size, std::vector<Bitmap::Pixel>(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y))};
}

/// A surface that borrows the bitmap's pixels, to be read only.
inline Surface SurfaceOver(const Bitmap& bitmap) {
    auto* pixels = const_cast<Bitmap::Pixel*>(bitmap.pixels.data());
    return Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.size.x, bitmap.size.y, 32, PitchOf(bitmap), BITMAP_FORMAT));
}

inline Stream StreamOf(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag(flag), isRunning(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (isRunning) SDL_QuitSubSystem(flag);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool IsRunning() const { return isRunning; }

private:
    Uint32 flag;
    bool isRunning;
};

}  // namespace sizzlyn::Sdl
