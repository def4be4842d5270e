/*
 * Opens a window, builds the game on it and runs frames until the engine asks to quit or the
 * window is closed. Both ways out lead to `Quit`, so the quit hooks run either way.
 */
#include "app/PlayInWindow.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "app/App.h"
#include "platform/desktop/DesktopBanner.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/storage/DataFolder.h"

namespace sizzlyn {
namespace {

bool IsOnThisMachine(const std::string& url) {
    // An empty address means the embedded services, which run in this process.
    return url.empty() || url.find("://127.0.0.1") != std::string::npos ||
           url.find("://localhost") != std::string::npos;
}

void Show(Engine& engine) {
    engine.Draw();
    engine.platform.renderer->Present();
}

/// A reminder that falls due while the player is looking at the game is dropped.
void DeliverReminders(const Engine& engine) {
    for (const LocalNotification& reminder : engine.platform.notifications->TakeDue())
        if (engine.IsPaused()) ShowDesktopBanner(reminder);
}

void RunFrames(Engine& engine, Window& window, bool saysFirstFrame) {
    const IClock& clock = *engine.platform.clock;
    double lastFrame = clock.SecondsSinceLaunch();

    while (!engine.IsQuitRequested()) {
        const std::vector<InputEvent> input = window.Poll();
        if (window.IsClosed()) return;
        engine.SetPaused(!window.IsInForeground());
        DeliverReminders(engine);

        if (engine.IsPaused()) {
            // Blocks instead of spinning while paused, and redraws only when the wait asks for it.
            // Input polled in this turn is dropped, as `continue` skips its delivery.
            if (window.WaitForEvents()) Show(engine);
            lastFrame = clock.SecondsSinceLaunch();  // the time away belongs to no frame
            continue;
        }

        for (const InputEvent& event : input) engine.Deliver(event);
        const double now = clock.SecondsSinceLaunch();
        // `exchange` returns the previous time and stores the new one: from 2.000 to 2.016 the
        // step is 0.016 seconds.
        engine.Step(static_cast<float>(now - std::exchange(lastFrame, now)));
        Show(engine);
        if (std::exchange(saysFirstFrame, false)) {
            fmt::print("first frame\n");
            // Output into a pipe is buffered, so without the flush a waiting reader would see the
            // line late.
            std::fflush(stdout);
        }
        window.WaitForNextFrame();
    }
}

}  // namespace

void PlayInWindow(const AppOptions& options) {
    // One address elsewhere is enough to need the network.
    const DesktopOptions desktop{
        .dataDir = options.dataDir.empty() ? DataFolder::Default() : options.dataDir,
        .needsNetwork = !IsOnThisMachine(options.backendUrl) || !IsOnThisMachine(options.cloudUrl)};
    DataFolder::Prepare(desktop.dataDir);

    // Declared before the app, so it is destroyed after the platform that was made from it.
    Window window(options.size);
    App app(MakeDesktopPlatform(window, desktop), options);
    RunFrames(app.GetEngine(), window, options.saysFirstFrame);
    app.Quit();
}

}  // namespace sizzlyn
