/*
 * Drives a headless game frame by frame. Input goes through `Send`, which delivers one event and
 * runs one `Step`; a step moves the simulated clock, runs the engine's frame with the network
 * settled before and after it, then draws, calls `afterStep` and carries out a quit that the game
 * asked for. The waits are all loops over `Step`, so they take simulated rather than real seconds.
 * `Launch` builds the platform and the app for both the constructor and `Restart`, and `hasQuit`
 * bars further frames between a quit and the next launch.
 */
#include "tools/driver/Driver.h"

#include <cmath>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "app/App.h"
#include "engine/Host.h"
#include "engine/scene/SceneManager.h"
#include "platform/desktop/Window.h"
#include "platform/secrets/KeyringSecrets.h"

namespace sizzlyn {
namespace {

using Phase = PointerEvent::Phase;

constexpr double FRAME_SECONDS = 1.0 / Driver::FRAMES_PER_SECOND;
/// Longer than any request's own time-out, which is what really ends the wait.
constexpr double NETWORK_PATIENCE = 300;
// A quarter of a second at 60 frames a second.
constexpr int DRAG_FRAMES = 15;

/// Rounds up, forgiving the last digits, so that 0.1 s is six frames and the least moment is one.
std::int64_t FramesIn(double seconds) {
    // For example, 0.11 s is 6.6 frames and runs seven, while zero seconds run none.
    return std::llround(std::ceil(seconds * Driver::FRAMES_PER_SECOND - 1e-4));
}

}  // namespace

Driver::Driver(DriverOptions options) : options(std::move(options)) {
    // The parameter has been moved from, so the member is the one to read and fill in. `ownFolder`
    // is declared before `app`, so the folder is removed only after the app is gone.
    if (DataDir().empty()) this->options.app.dataDir = ownFolder.emplace().Path();
    Launch(this->options.keyring);
}

// Defined here because `App` is an incomplete type in the header, where `unique_ptr` could not
// delete it.
Driver::~Driver() = default;

void Driver::Step() {
    Engine& engine = RunningEngine();
    Simulation().clock.Advance(FRAME_SECONDS);
    if (engine.IsPaused()) return;

    // This settles what was asked for between frames; the wait after the engine's step settles
    // what the frame itself asked for.
    WaitForNetwork();
    engine.Step(static_cast<float>(FRAME_SECONDS));
    WaitForNetwork();
    if (options.window) Show();
    if (afterStep) afterStep();
    // Comes last, so that `afterStep` still sees the frame that asked to quit while the app is
    // running.
    if (engine.IsQuitRequested()) Quit();
}

void Driver::Advance(double seconds) {
    // Called for its throw: without it, advancing an app that has quit would silently do nothing.
    // A quit during the loop just ends it.
    RunningEngine();
    for (std::int64_t frames = FramesIn(seconds); frames > 0 && !hasQuit; --frames) Step();
}

bool Driver::AdvanceUntil(const std::function<bool()>& isMet, double seconds) {
    // The condition is tested before the first step and again after the last, so one already met
    // costs no frame. The default patience of 30 s allows 1800 steps.
    for (std::int64_t frames = FramesIn(seconds); !isMet(); --frames) {
        if (frames <= 0 || hasQuit) return false;
        Step();
    }
    return true;
}

void Driver::WaitForScene(std::string_view name) {
    const std::vector<std::string> alone{std::string(name)};
    // Compares the whole list, so another scene still loaded beside the wanted one keeps the wait
    // going.
    if (!AdvanceUntil([&alone] { return Scenes().LoadedNames() == alone; })) {
        throw DriverError(fmt::format("the scene {} did not come; {}", name, DescribeScreen()));
    }
}

void Driver::Tap(Vec2 position) {
    Send(PointerEvent{.phase = Phase::Down, .position = position});
    // The frame of the press may already have quit the app, and `Send` would then throw.
    if (!hasQuit) Send(PointerEvent{.phase = Phase::Up, .position = position});
}

void Driver::TapAction(std::string_view action) {
    TapWhenPossible(&View::TappableFor, action);
}

void Driver::TapPath(std::string_view path) {
    TapWhenPossible(&View::TappableAt, path);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send(PointerEvent{.phase = Phase::Down, .position = from});
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // The first move goes a fifteenth of the way and the last lands exactly on `to`. With
        // press and release a drag takes 17 frames.
        Send(PointerEvent{.phase = Phase::Move, .position = Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES)});
    }
    Send(PointerEvent{.phase = Phase::Up, .position = to});
}

void Driver::Back() {
    Send(KeyEvent{KeyEvent::Key::Back});
}

void Driver::Type(std::string_view text) {
    Send(TextEvent{std::string(text)});
}

Bitmap Driver::Capture() {
    // Steps draw only into a window, so the picture has to be drawn here. No frame runs, and the
    // clock stands still.
    app->GetEngine().Draw();
    return Host().renderer->ReadPixels();
}

void Driver::Shot(const Files::Path& file) {
    SavePng(file, Capture());
}

SimulatedParts Driver::Simulation() const {
    return Simulated(Host());
}

void Driver::SetPaused(bool paused) {
    RunningEngine().SetPaused(paused);
    WaitForNetwork();
}

void Driver::LoadScene(std::string_view name) {
    // Checked first, so that an unknown name leaves the loaded scenes as they are.
    if (!Scenes().IsRegistered(name)) throw DriverError(fmt::format("there is no scene {}", name));
    Scenes().Load(name);
    Step();
}

void Driver::Stage(std::function<void(Object& root)> build) {
    Scenes().Register(STAGE_SCENE, std::move(build));
    LoadScene(STAGE_SCENE);
}

void Driver::Quit() {
    // The flag is set before the app is told, so a second call does nothing, even one made while
    // the first is under way.
    if (!std::exchange(hasQuit, true)) app->Quit();
}

// A kill skips `Quit` and simply destroys the app. What the next launch carries over is read
// first, while the old app still exists; the old one must then go before the new one is made, as
// there is one engine to a process.
void Driver::Restart(Ending ending, double secondsAway) {
    if (ending == Ending::Quit) Quit();
    options.now = Host().clock->UtcNow().AddSeconds(secondsAway);
    // Drawn from the running generator, so the next launch gets other numbers that still follow
    // from the first seed.
    options.seed = Rng().Next();
    auto keyring = options.desktopKeyring ? nullptr : Host().secrets;

    app.reset();
    Launch(std::move(keyring));
}

void Driver::Launch(std::shared_ptr<ISecrets> keyring) {
    Platform platform = MakeHeadlessPlatform(
        {.dataDir = DataDir(), .seed = options.seed, .now = options.now, .size = options.app.size});
    Simulated(platform).device.language = options.language;
    // A desktop keyring wins over one passed in. With neither, the platform keeps the secrets it
    // was made with.
    if (options.desktopKeyring) {
        platform.secrets = std::make_shared<KeyringSecrets>(options.desktopKeyring, SimulatedKeyring::REREADING);
    } else if (keyring) {
        platform.secrets = std::move(keyring);
    }
    if (options.window) platform.renderer = options.window->MakeRenderer();

    app = std::make_unique<App>(std::move(platform), options.app);
    // Only now, for the secrets to stay simulated rather than go to the desktop's keyring.
    if (options.window) Host().hasWindow = true;
    // Must come before the step, which throws for an app that has quit.
    hasQuit = false;
    Step();
}

void Driver::Show() {
    options.window->Poll();  // input from the desktop is not the driver's; this keeps the window answering
    app->GetEngine().Draw();
    Host().renderer->Present();
}

// Steps and input fetch the engine here, so that after a quit they throw instead of running the
// ended app further.
Engine& Driver::RunningEngine() {
    if (hasQuit) throw DriverError("the app has quit");
    return app->GetEngine();
}

void Driver::WaitForNetwork() {
    if (!Host().http->WaitUntilIdle(NETWORK_PATIENCE)) throw DriverError("the network never came to rest");
}

void Driver::Send(const InputEvent& event) {
    Engine& engine = RunningEngine();
    // A paused app runs no engine frame, so the step below would not let it handle the event.
    if (engine.IsPaused()) throw DriverError("the app is in the background");
    engine.Deliver(event);
    Step();
}

// A control that is still sliding in would be gone from under the finger by the time it is lifted, so this waits for it
// to slow down.
void Driver::TapWhenPossible(const Node* (View::*find)(std::string_view) const, std::string_view name) {
    constexpr float RESTING_SPEED = 0.02f;  // of its own size, a frame

    std::optional<Rect> place;
    const bool isThere = AdvanceUntil([&] {
        const View view = Look();
        const Node* node = (view.*find)(name);
        // `place` outlives each call and holds the rectangle of the frame before, so even a still
        // control needs two sightings. One of 300 by 400 pixels has a diagonal of 500 and may move
        // 10 pixels between them. If it disappears, `place` empties and the comparison starts
        // afresh.
        const auto before = std::exchange(place, node ? std::optional(node->rect) : std::nullopt);
        return place && before &&
               glm::distance(place->Centre(), before->Centre()) <= RESTING_SPEED * glm::length(place->size);
    });
    if (!isThere) throw DriverError(fmt::format("{} cannot be tapped; {}", name, DescribeScreen()));
    Tap(place->Centre());
}

std::string Driver::DescribeScreen() const {
    std::set<std::string> actions;
    for (const Node& node : Look().nodes) {
        // A control without an action is listed by its path, which `TapPath` takes. The set drops
        // repeats and sorts the names.
        if (node.IsTappable()) actions.insert(node.control->action.empty() ? node.path : node.control->action);
    }
    return fmt::format("loaded are [{}], and tappable are [{}]", fmt::join(Scenes().LoadedNames(), ", "),
                       fmt::join(actions, ", "));
}

// Not through `Files::Write`: a picture needs no syncing, is for anyone to read, and may be sent to a pipe or a device.
void SavePng(const Files::Path& file, const Bitmap& bitmap) {
    // A folder that could not be made shows as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Flushed inside the condition, since an error on closing the file would go unnoticed in the
    // stream's destructor.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(bitmap) << std::flush)) {
        throw DriverError(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace sizzlyn
