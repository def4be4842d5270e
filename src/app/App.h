#pragma once

#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "scenes/GameSettings.h"

namespace sizzlyn {

class LocalServices;

/// One launch of the game: a platform, the embedded services and an engine that is about to load the first scene.
/// Whoever made it steps the engine. One lives at a time, and a process may have any number in turn.
class App {
public:
    App(Platform platform, const AppOptions& options);
    /// Without `Quit` first, this is what the system killing the app would be.
    ~App();

    Engine& GetEngine() { return *engine; }

    /// Runs the quit hooks and gives what they send a moment to arrive.
    void Quit();

private:
    /// `url`, or for an empty one the address of the embedded services, which it starts.
    std::string OrEmbedded(const std::string& url, const AppOptions& options);

    Platform platform;
    std::unique_ptr<LocalServices> services;
    GameSettings settings;
    std::optional<Engine> engine;
};

}  // namespace sizzlyn
