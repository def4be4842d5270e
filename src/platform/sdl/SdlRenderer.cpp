/*
 * Draws fills, textured quads and triangles through SDL, into a window or an offscreen surface.
 * The shared base class does the drawing and asks its subclass for the native renderer. A frame
 * begins by lifting the clip and painting the background, and ends in Present or PresentChanged.
 * For a window drawn in software, the latter sends just the changed areas to the screen, and the
 * factory wraps that renderer in a RetainedRenderer.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/base/StartupError.h"
#include "platform/graphics/RetainedRenderer.h"
#include "platform/sdl/Sdl.h"

namespace sizzlyn {
namespace {

// The layouts that the software renderer copies and blends without converting.
constexpr Uint32 OPAQUE_FORMAT = SDL_PIXELFORMAT_RGB888;
constexpr Uint32 TRANSLUCENT_FORMAT = SDL_PIXELFORMAT_ARGB8888;

using NativeRenderer = Sdl::Owned<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] void FailToDraw() {
    throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
}

template <class T>
T* Checked(T* object) {
    if (!object) FailToDraw();
    return object;
}

SDL_Color ToSdl(Color color) {
    const auto byte = [](float channel) {
        // Clamped before scaling, so 1.2 gives 255 and cannot wrap round in a byte; 0.5 gives
        // 127.5, rounded to 128.
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Rect ToSdl(const Rect& rect) {
    // The edges are rounded, not the size, so neighbours meet without a gap or overlap. Spans from
    // 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21, the second one pixel wider.
    const Size2i min(glm::round(rect.min));
    const Size2i size = Size2i(glm::round(rect.Max())) - min;
    return {min.x, min.y, size.x, size.y};
}

SDL_BlendMode BlendUnless(bool isOpaque) {
    return isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

class SdlTexture final : public ITexture {
public:
    SdlTexture(SDL_Renderer* renderer, const Bitmap& bitmap) : renderer(renderer), size(bitmap.size) { Update(bitmap); }

    Size2i Size() const override { return size; }

    void Update(const Bitmap& bitmap) override {
        if (bitmap.size != size) throw std::invalid_argument("A texture cannot change its size");
        if (bitmap.pixels.empty()) return;

        const bool wasOpaque = isOpaque;
        isOpaque = std::ranges::all_of(bitmap.pixels, [](Bitmap::Pixel pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
        const Uint32 format = isOpaque ? OPAQUE_FORMAT : TRANSLUCENT_FORMAT;
        // A native texture's format is fixed when it is made, so one pixel changing from alpha 255
        // to 254 calls for a new texture in the other format.
        if (!texture || isOpaque != wasOpaque) {
            // Streaming, so that the pixels are converted straight into the texture's own memory rather than into a
            // copy first.
            texture.reset(Checked(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y)));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }

        void* pixels = nullptr;
        int pitch = 0;
        // The locked memory may have longer rows than the bitmap, which is why the conversion
        // takes a pitch for both sides.
        if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) FailToDraw();
        SDL_ConvertPixels(size.x, size.y, Sdl::BITMAP_FORMAT, bitmap.pixels.data(), Sdl::PitchOf(bitmap), format,
                          pixels, pitch);
        SDL_UnlockTexture(texture.get());
    }

    /// The texture set up for one draw; null for an empty bitmap.
    SDL_Texture* Tinted(SDL_Color tint, bool mayOverwrite) const {
        if (!texture) return nullptr;
        // SDL keeps these settings on the texture, so they are set for every draw and nothing
        // remains of the previous tint.
        SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture.get(), tint.a);
        // Overwriting needs all three conditions: with a tint alpha of 128, for example, even an
        // opaque texture must be blended.
        SDL_SetTextureBlendMode(texture.get(), BlendUnless(mayOverwrite && isOpaque && tint.a == SDL_ALPHA_OPAQUE));
        return texture.get();
    }

private:
    // Borrowed, and used again when Update needs another native texture, so the renderer must
    // outlive this object.
    SDL_Renderer* renderer;
    Size2i size;
    bool isOpaque = false;
    Sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture;
};

/// All drawing, whatever it goes into.
class SdlRenderer : public IRenderer {
public:
    std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) final {
        return std::make_unique<SdlTexture>(Native(), bitmap);
    }

    void BeginFrame(Color background) final {
        // A clip left over from the last frame would go on limiting this one's draws.
        SetClip(std::nullopt);
        SetDrawColor(ToSdl(background));
        SDL_RenderClear(Native());
    }

    void SetClip(const std::optional<Rect>& clip) final {
        // Emptiness is judged after rounding: a clip from x 10 to 10.3 is zero pixels wide, and
        // Fill, Draw and DrawTriangles then return without drawing.
        const SDL_Rect rect = ToSdl(clip.value_or(Rect{}));
        isAllClipped = clip && SDL_RectEmpty(&rect);  // to SDL an empty clip is no clip
        SDL_RenderSetClipRect(Native(), clip ? &rect : nullptr);
    }

    void Fill(const Rect& target, Color color) final {
        const SDL_Rect rect = ToSdl(target);
        if (isAllClipped || SDL_RectEmpty(&rect)) return;
        SetDrawColor(ToSdl(color));
        SDL_RenderFillRect(Native(), &rect);
    }

    void Draw(const ITexture& texture, const Quad& quad) final {
        const SDL_Rect source = ToSdl(quad.source);
        const SDL_Rect target = ToSdl(quad.target);
        const SDL_Color tint = ToSdl(quad.tint);
        if (isAllClipped || tint.a == SDL_ALPHA_TRANSPARENT || SDL_RectEmpty(&target)) return;

        const auto flip = static_cast<SDL_RendererFlip>((quad.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                                        (quad.flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
        // The comparison is exact, so a quad turned by 360 degrees still takes the general path
        // and is blended.
        const bool isUpright = quad.clockwiseDegrees == 0;
        // The cast is unchecked: the texture must come from CreateTexture, and from this same
        // renderer, since SDL textures belong to the renderer that made them.
        SDL_Texture* native = static_cast<const SdlTexture&>(texture).Tinted(tint, isUpright);
        if (isUpright && flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(Native(), native, &source, &target);
        } else {
            // Without a given centre, SDL turns the quad about the middle of its target.
            SDL_RenderCopyEx(Native(), native, &source, &target, quad.clockwiseDegrees, nullptr, flip);
        }
    }

    void DrawTriangles(const ITexture& texture, std::span<const Vertex> vertices, Color tint) final {
        // The tint travels in the vertices' colours, so the texture gets a default Color, which
        // also replaces whatever the last Draw set on it.
        SDL_Texture* native = static_cast<const SdlTexture&>(texture).Tinted(ToSdl(Color{}), false);
        if (isAllClipped || !native) return;

        const SDL_Color color = ToSdl(tint);
        // Clearing keeps the memory, so later calls of similar size need not allocate.
        corners.clear();
        for (const auto& [position, uv] : vertices) corners.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
        // There is no index list, so SDL takes the vertices three at a time, one triangle after
        // another.
        SDL_RenderGeometry(Native(), native, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
    }

    Bitmap ReadPixels() final {
        // To be called before Present, after which SDL no longer promises what the back buffer
        // holds.
        Bitmap bitmap = Sdl::BlankBitmap(Size());
        SDL_RenderReadPixels(Native(), nullptr, Sdl::BITMAP_FORMAT, bitmap.pixels.data(), Sdl::PitchOf(bitmap));
        return bitmap;
    }

    void Present() final { SDL_RenderPresent(Native()); }

private:
    virtual SDL_Renderer* Native() = 0;

    void SetDrawColor(SDL_Color color) {
        SDL_SetRenderDrawColor(Native(), color.r, color.g, color.b, color.a);
        SDL_SetRenderDrawBlendMode(Native(), BlendUnless(color.a == SDL_ALPHA_OPAQUE));
    }

    bool isAllClipped = false;
    std::vector<SDL_Vertex> corners;
};

class WindowRenderer final : public SdlRenderer {
public:
    explicit WindowRenderer(SDL_Window& window)
        : window(window), renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
        if (!renderer) throw StartupError(fmt::format("cannot draw into the window: {}", SDL_GetError()));
        // Registered after the check, because a constructor that throws runs no destructor and SDL
        // would be left with a dangling pointer. That stored pointer is also why the object cannot
        // be copied.
        SDL_AddEventWatch(&WindowRenderer::NoteExposure, this);
    }
    ~WindowRenderer() override { SDL_DelEventWatch(&WindowRenderer::NoteExposure, this); }
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    Size2i Size() const override {
        Size2i size;
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    bool IsInSoftware() const {
        SDL_RendererInfo info{};
        // When SDL cannot answer, the renderer counts as accelerated, and PresentChanged then
        // presents the whole frame.
        return SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    /// In software the renderer draws into the window's own pixels, of which only the changed parts need to go to the
    /// screen; all of them do once the window has been uncovered, or where that cannot be done.
    void PresentChanged(std::span<const Rect> changed) override {
        // The exchange comes first so that the flag is cleared whichever renderer is in use. It
        // starts out true, so the first frame is presented whole.
        if (std::exchange(isExposed, false) || !IsInSoftware()) return Present();
        areas.clear();
        for (const Rect& rect : changed) areas.push_back(ToSdl(rect));
        // SDL may still hold draw commands in a batch; without the flush the window's surface
        // could lack the latest of them. If either step fails, the whole frame is presented.
        if (SDL_RenderFlush(renderer.get()) != 0 ||
            SDL_UpdateWindowSurfaceRects(&window, areas.data(), static_cast<int>(areas.size())) != 0)
            Present();
    }

private:
    SDL_Renderer* Native() override { return renderer.get(); }

    // SDL calls this for events of every kind and window as they are queued, hence the filter. It
    // ignores a watch's return value.
    static int NoteExposure(void* self, SDL_Event* event) {
        auto& renderer = *static_cast<WindowRenderer*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
            event->window.windowID == SDL_GetWindowID(&renderer.window))
            renderer.isExposed = true;
        return 0;
    }

    SDL_Window& window;
    NativeRenderer renderer;
    std::vector<SDL_Rect> areas;
    /// Set from the event queue, on the main thread, when the desktop has uncovered the window.
    bool isExposed = true;
};

class OffscreenRenderer final : public SdlRenderer {
public:
    explicit OffscreenRenderer(Size2i size) : size(size) {}

    Size2i Size() const override { return size; }

private:
    SDL_Renderer* Native() override {
        // Made on first use, so the constructor allocates no pixels and a failure surfaces as an
        // exception from the first call that needs the renderer. The surface comes first because
        // the renderer draws into it.
        if (!renderer) {
            surface.reset(Checked(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, OPAQUE_FORMAT)));
            renderer.reset(Checked(SDL_CreateSoftwareRenderer(surface.get())));
        }
        return renderer.get();
    }

    Size2i size;
    // Declared before the renderer and so destroyed after it, as the renderer holds on to this
    // surface.
    Sdl::Surface surface;
    NativeRenderer renderer;
};

}  // namespace

std::unique_ptr<IRenderer> MakeWindowRenderer(SDL_Window& window) {
    // Throws StartupError if SDL cannot make a renderer for the window.
    auto renderer = std::make_unique<WindowRenderer>(window);
    // In software the window's pixels stay from one frame to the next, and drawing them is most of a frame's work.
    if (renderer->IsInSoftware()) return std::make_unique<RetainedRenderer>(std::move(renderer));
    return renderer;
}

std::unique_ptr<IRenderer> MakeOffscreenRenderer(Size2i size) {
    return std::make_unique<OffscreenRenderer>(size);
}

}  // namespace sizzlyn
