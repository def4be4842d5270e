#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/SimulatedKeyring.h"
#include "platform/input/InputEvent.h"
#include "platform/storage/TempDir.h"
#include "tools/driver/View.h"

namespace sizzlyn {

class App;
class Engine;
class Object;
class Window;

struct DriverOptions {
    /// With no data folder, the driver makes one that goes when it does.
    AppOptions app;
    std::uint64_t seed = 1;
    DateTime now = HeadlessOptions().now;
    /// The system's language, as two lower-case letters.
    std::string language = "en";
    /// The keyring of the first launch; by default one of its own in memory, as on a desktop that has none.
    std::shared_ptr<ISecrets> keyring;
    /// In place of `keyring`, a desktop's keyring, which each launch reads anew.
    std::shared_ptr<SimulatedKeyring> desktopKeyring;
    /// When given, each frame is drawn into it, and art is prepared ahead as for a player. It must outlive the driver.
    Window* window = nullptr;
};

/// What the driver was asked to do cannot be done.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the whole game without a window, on a simulated clock, and works it as a player would. Positions are window
/// pixels from the top left.
class Driver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    /// The seconds after which waiting for something is given up.
    static constexpr double PATIENCE = 30;
    /// The name of a scene made by `Stage`.
    static constexpr std::string_view STAGE_SCENE = "Stage";

    enum class Ending { Quit, Kill };

    /// Launches the app and runs the frame that loads its first scene.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Time

    /// One frame, and the answers to all that it asked of the network, shown in the window if there is one. While the
    /// app is paused only the clock moves.
    void Step();
    void Advance(double seconds);
    /// Steps until `isMet`, and tells whether that came about in time.
    bool AdvanceUntil(const std::function<bool()>& isMet, double seconds = PATIENCE);
    /// Steps until that scene is the only one loaded. Throws when it does not come.
    void WaitForScene(std::string_view name);

    // Input. Each runs the frames that it needs.

    void Tap(Vec2 position);
    /// Waits until a control with that action, such as "LoginController::OnBtnPlayClick", can be tapped, and taps it.
    /// Throws when none comes.
    void TapAction(std::string_view action);
    /// The same for a control at a path, which may leave out its beginning.
    void TapPath(std::string_view path);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    void Type(std::string_view text);

    // Looking

    View Look() const { return View::Take(); }
    /// The loaded scenes and what can be tapped, for a failure's message.
    std::string DescribeScreen() const;
    Bitmap Capture();
    /// Draws the present frame into a PNG file.
    void Shot(const Files::Path& file);

    // Circumstances

    /// The clock to jump, the device to take offline, and the sounds that were played.
    SimulatedParts Simulation() const;
    void SetPaused(bool paused);
    const Files::Path& DataDir() const { return options.app.dataDir; }
    /// The desktop's keyring, if the driver was given one.
    SimulatedKeyring* DesktopKeyring() const { return options.desktopKeyring.get(); }
    Size2i WindowSize() const { return options.app.size; }

    /// Replaces the loaded scenes at once, as no player could.
    void LoadScene(std::string_view name);
    /// The same with a scene made for the occasion.
    void Stage(std::function<void(Object& root)> build);

    /// Quits as the player would. The game may also do so itself; either way, no frame can follow.
    void Quit();
    bool HasQuit() const { return hasQuit; }
    /// Ends the app and launches it again on the same data folder and keyring, with the wall clock as it then stands.
    void Restart(Ending ending = Ending::Quit, double secondsAway = 0);

    /// Runs after each frame, to look at what it did. It may throw `DriverError`.
    std::function<void()> afterStep;

private:
    void Launch(std::shared_ptr<ISecrets> keyring);
    void Show();
    Engine& RunningEngine();
    void WaitForNetwork();
    void Send(const InputEvent& event);
    void TapWhenPossible(const Node* (View::*find)(std::string_view) const, std::string_view name);

    DriverOptions options;
    std::optional<TempDir> ownFolder;
    std::unique_ptr<App> app;
    bool hasQuit = false;
};

/// Writes a PNG file, making the folders that are missing. Throws `DriverError` when it cannot.
void SavePng(const Files::Path& file, const Bitmap& bitmap);

}  // namespace sizzlyn
