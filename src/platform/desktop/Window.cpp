#include "platform/desktop/Window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "platform/base/StartupError.h"
#include "platform/desktop/InputReader.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {

constexpr const char* TITLE = "Sizzlyn";
constexpr std::string_view ICON = "art/icons/flame.svg";
constexpr Size2i ICON_SIZE{128, 128};
constexpr Size2i SMALLEST_SIZE{480, 270};
constexpr int USUAL_REFRESH_RATE = 60;
/// A signal that another thread happens to take does not wake the waiting one.
constexpr int LONGEST_WAIT_MILLISECONDS = 250;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself SDL tries every driver, some of them noisily, and ends with one that shows nothing.
void ChooseVideoDrivers() {
    if (IsSet(SDL_HINT_VIDEODRIVER)) return;

    const bool hasX = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX && !hasWayland) throw StartupError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX && hasWayland ? "x11,wayland" : hasX ? "x11" : "wayland");
}

/// Without a graphics card OpenGL is emulated, which takes four times the processor time of SDL's own blitters.
void ChooseRenderDriver() {
    constexpr std::array GRAPHICS_DEVICES{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"};
    if (std::ranges::any_of(GRAPHICS_DEVICES, Files::Exists) || !IsSet("DISPLAY")) return;

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void SetIcon(SDL_Window* window) {
    auto icon = RasteriseSvg(Assets::Read(ICON).value_or(""), ICON_SIZE);
    if (icon) SDL_SetWindowIcon(window, Sdl::SurfaceOver(*icon).get());
}

}  // namespace

struct Window::Native {
    Sdl::Subsystem video{SDL_INIT_VIDEO};
    Sdl::Owned<SDL_Window, SDL_DestroyWindow> window;
    InputReader input;
};

Window::Window(Size2i size) {
    ChooseVideoDrivers();
    ChooseRenderDriver();
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a render driver would turn it off
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    native = std::make_unique<Native>();
    if (!native->video.IsRunning()) throw StartupError(fmt::format("cannot open the display: {}", SDL_GetError()));
    native->window.reset(
        SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE));
    if (!native->window) throw StartupError(fmt::format("cannot open a window: {}", SDL_GetError()));

    const Size2i smallest = glm::min(SMALLEST_SIZE, size);
    SDL_SetWindowMinimumSize(native->window.get(), smallest.x, smallest.y);
    SetIcon(native->window.get());
    SDL_StopTextInput();
}

Window::~Window() = default;

std::unique_ptr<IRenderer> Window::MakeRenderer() {
    return MakeWindowRenderer(*native->window);
}

std::vector<InputEvent> Window::Poll() {
    Size2i size;
    SDL_GetWindowSize(native->window.get(), &size.x, &size.y);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        Observe(event);
        if (IsInForeground()) {
            native->input.Read(event, size);
        } else {
            native->input.CancelPointers();
        }
    }
    return native->input.Take();
}

void Window::Observe(const SDL_Event& event) {
    if (event.type == SDL_QUIT) isClosed = true;
    // Where no window manager hands the focus back, a press is the only sign that the player has returned.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) hasFocus = true;
    if (event.type != SDL_WINDOWEVENT) return;

    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: isMinimised = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: isPictureLost = true; break;
        default: break;
    }
}

void Window::WaitForNextFrame() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native->window.get()), &mode);
    // A little quicker than the display, so that a working vertical sync is what sets the pace.
    const int framesPerSecond = (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE) + 1;
    const auto interval = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;

    nextFrame = std::max(nextFrame + interval, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

bool Window::WaitForEvents() {
    if (std::exchange(isPictureLost, false) && !isMinimised) return true;
    SDL_WaitEventTimeout(nullptr, LONGEST_WAIT_MILLISECONDS);
    return false;
}

}  // namespace sizzlyn
