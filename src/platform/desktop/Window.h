#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/graphics/Renderer.h"
#include "platform/input/InputEvent.h"

union SDL_Event;

namespace sizzlyn {

/// The game's resizable window, and all that the player and the desktop say through it.
class Window {
public:
    /// Throws `StartupError` when there is no display.
    explicit Window(Size2i size);
    ~Window();

    /// The renderer must not outlive the window.
    std::unique_ptr<IRenderer> MakeRenderer();

    /// The input since the last call. It also brings the two answers below up to date.
    std::vector<InputEvent> Poll();
    /// False while minimised or unfocused.
    bool IsInForeground() const { return hasFocus && !isMinimised; }
    /// The player closed the window, or the process was asked to end.
    bool IsClosed() const { return isClosed; }

    /// Sleeps until the display can show another frame, unless presenting has already waited for it.
    void WaitForNextFrame();
    /// Sleeps until there is something to poll, or for a moment at most. True when the picture needs drawing again.
    bool WaitForEvents();

private:
    struct Native;

    void Observe(const SDL_Event& event);

    std::unique_ptr<Native> native;
    std::chrono::steady_clock::time_point nextFrame;
    bool hasFocus = true;
    bool isMinimised = false;
    bool isClosed = false;
    bool isPictureLost = false;
};

}  // namespace sizzlyn
