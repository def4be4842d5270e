/*
 * Drives the scene, input, routine, tween and texture parts that the engine owns, and publishes
 * the engine through one pointer, on which `Engine::Get`, `Host` and `QuitApp` rely. `Step`
 * changes the game and `Draw` shows the result. Both compare the window's size with the last one
 * seen, and the one that notices a change has the canvases refitted and the art prepared again.
 * Preferences are saved after the hooks that may write them.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Host.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/InputRouter.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Find.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Canvas.h"

namespace sizzlyn {
namespace {

/// Seen only for the moment in which no scene is loaded.
constexpr Color EMPTY_SCREEN = Color::Hex(0xffefd2);

Engine* current = nullptr;

}  // namespace

Engine::Engine(Platform& platform)
    : platform(platform),
      lifecycle(std::make_unique<Lifecycle>()),
      routines(std::make_unique<RoutineScheduler>()),
      tweens(std::make_unique<TweenScheduler>()),
      input(std::make_unique<InputRouter>()),
      textures(std::make_unique<TextureCache>(*platform.renderer)),
      scenes(std::make_unique<SceneManager>()),
      windowSize(platform.renderer->Size()) {
    // A throw here skips the destructor, so the engine already running keeps its place in
    // `current`. The members above are built before `current` is set, so their constructors cannot
    // reach this engine through `Get`.
    if (current) throw std::logic_error("an engine is already running");
    current = this;
}

Engine::~Engine() {
    // Objects go first, while `Get` and the services still answer their teardown code. Saving
    // comes later, so preferences written on the way out are kept.
    scenes->DestroyEverything();
    services.clear();
    platform.preferences->Save();
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Deliver(const InputEvent& event) {
    input->Queue(event);
}

void Engine::Step(float realSeconds) {
    clock.Advance(realSeconds);
    // Canvases are refitted before input is dispatched, so pointers meet the new layout.
    const bool wasResized = FollowWindowSize();
    input->Dispatch();

    const bool hasNewScene = scenes->CarryOutRequests();
    lifecycle->RunStarts();
    if (hasNewScene || wasResized) PrepareArt();

    while (clock.TakeFixedStep()) lifecycle->RunFixedUpdates();
    lifecycle->RunUpdates();
    routines->Tick();
    tweens->Tick();
    // What was made during this frame starts now, so that it is never drawn half set up.
    lifecycle->RunStarts();
    lifecycle->RunLateUpdates();
    lifecycle->RemoveDestroyed();
    platform.preferences->Save();
}

void Engine::Draw() {
    if (FollowWindowSize()) PrepareArt();

    platform.renderer->BeginFrame(EMPTY_SCREEN);
    for (const auto& [graphic, placement] : InDrawOrder<Graphic>()) {
        if (placement.opacity <= 0) continue;
        RunGuarded(*graphic, "draw", [&] { graphic->Draw(Painter(placement, Painter::Mode::Draw)); });
    }
    platform.renderer->SetClip(std::nullopt);
}

void Engine::SetPaused(bool paused) {
    if (paused == isPaused) return;
    isPaused = paused;
    input->CancelPointers();
    lifecycle->NotifyPause(paused);
    platform.audio->SetSuspended(paused);
    platform.preferences->Save();
}

void Engine::Quit() {
    if (std::exchange(hasQuit, true)) return;
    lifecycle->NotifyQuit();
    platform.preferences->Save();
}

bool Engine::FollowWindowSize() {
    const Size2i size = platform.renderer->Size();
    // The exchange stores the new size while comparing, so each change is reported once, to `Step`
    // or to `Draw`.
    if (size == std::exchange(windowSize, size)) return false;
    for (Canvas* canvas : FindAll<Canvas>(Search::IncludeInactive)) canvas->Fit();
    return true;
}

void Engine::PrepareArt() {
    if (!platform.hasWindow) return;
    // Inactive graphics ask for their art too; otherwise the clean-up after this loop would not
    // count it as requested.
    for (const auto& [graphic, placement] : InDrawOrder<Graphic>(Search::IncludeInactive))
        RunGuarded(*graphic, "prepare", [&] { graphic->Prepare(Painter(placement, Painter::Mode::Prepare)); });
    textures->KeepOnlyRequested();
}

Platform& Host() {
    return Engine::Get().platform;
}

void QuitApp() {
    Engine::Get().RequestQuit();
}

}  // namespace sizzlyn
