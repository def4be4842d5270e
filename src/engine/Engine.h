#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/input/InputEvent.h"

namespace sizzlyn {

class InputRouter;
class Lifecycle;
class RoutineScheduler;
class SceneManager;
class TextureCache;
class TweenScheduler;

/// Runs the scenes on a platform, a frame at a time. It has no loop of its own: the window or a test calls `Step` and,
/// if anyone is looking, `Draw`. One engine exists at a time, and nothing of it outlasts it.
class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();

    /// Queues input for the next frame.
    void Deliver(const InputEvent& event);
    /// One frame: input, scene loads, starts, fixed steps, updates, routines, tweens, animation, destruction.
    void Step(float realSeconds);
    /// Draws the present frame. Presenting it, or reading it back, is the caller's business.
    void Draw();

    /// The app leaves for the background or returns.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    /// Runs the quit hooks, once. An engine destroyed without this behaves like a killed app.
    void Quit();

    /// This engine's own `T`, made on first use: the place for what would otherwise be a static variable.
    template <class T>
    T& Service() {
        auto& service = services[typeid(T)];
        if (!service) service = std::make_shared<T>();
        return *static_cast<T*>(service.get());
    }

    Platform& platform;
    FrameClock clock;
    const std::unique_ptr<Lifecycle> lifecycle;
    const std::unique_ptr<RoutineScheduler> routines;
    const std::unique_ptr<TweenScheduler> tweens;
    const std::unique_ptr<InputRouter> input;
    const std::unique_ptr<TextureCache> textures;
    const std::unique_ptr<SceneManager> scenes;

private:
    /// Refits the canvases if the window has changed size, and tells whether it has.
    bool FollowWindowSize();
    void PrepareArt();

    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    Size2i windowSize;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasQuit = false;
};

}  // namespace sizzlyn
