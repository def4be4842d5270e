/*
 * Feeds made-up SDL events to a real window under the dummy video driver and reads back what the
 * game would get. Push, Tell and Touch put events on SDL's queue, and Pointers polls the window
 * once and writes each event as a line of text. The tests after the fixture cover sound output and
 * the opening of links.
 */
#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop/Window.h"
#include "platform/headless/SimulatedDevice.h"
#include "platform/sdl/MixerAudio.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

struct DesktopWindow : testing::Test {
    // Runs before the first fixture is built, and so before its window member opens; SDL would
    // otherwise pick a real display.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    // Takes what opening the window left in the queue, so that a test sees just its own events.
    void SetUp() override { window.Poll(); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void Tell(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
    // SDL gives finger positions as fractions of the window: 0.25 across 800 is 200, and 0.5 down
    // 600 is 300.
    static void Touch(Uint32 type, SDL_FingerID finger, float x) {
        Push({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = 0.5f}});
    }

    std::vector<std::string> Pointers() {
        constexpr std::array PHASES{"down", "move", "up", "cancel"};
        std::vector<std::string> lines;
        for (const InputEvent& event : window.Poll()) {
            // An event of another kind makes std::get throw, which fails the test.
            const auto& [phase, pointer, at] = std::get<PointerEvent>(event);
            lines.push_back(fmt::format("{} {} {},{}", pointer, PHASES.at(static_cast<int>(phase)), at.x, at.y));
        }
        return lines;
    }

    Window window{{800, 600}};
};

TEST_F(DesktopWindow, KeepsFingersAndTheMouseApart) {
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    Touch(SDL_FINGERDOWN, 70, 0.25f);
    Touch(SDL_FINGERDOWN, 50, 0.5f);
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 5, .y = 6}});
    Touch(SDL_FINGERUP, 70, 0.25f);
    Touch(SDL_FINGERMOTION, 50, 1);

    // The mouse is pointer 0, and fingers are numbered as they land: 70 becomes 1 and 50 becomes
    // 2. Finger 50 stays 2 after the other lifts. Moving the mouse with no button held, and the
    // right button, yield nothing.
    EXPECT_THAT(Pointers(),
                ElementsAre("1 down 200,300", "2 down 400,300", "0 down 5,6", "1 up 200,300", "2 move 800,300"));
}

TEST_F(DesktopWindow, LeavingCancelsWhatIsHeld) {
    Touch(SDL_FINGERDOWN, 1, 0.5f);
    Tell(SDL_WINDOWEVENT_FOCUS_LOST);
    Tell(SDL_WINDOWEVENT_MINIMIZED);
    // Focus loss and minimising both end the touch, yet it is cancelled once.
    EXPECT_THAT(Pointers(), ElementsAre("1 down 400,300", "1 cancel 400,300"));

    Tell(SDL_WINDOWEVENT_RESTORED);
    window.Poll();
    // Being restored is not enough: the window has to regain the focus as well.
    EXPECT_FALSE(window.IsInForeground());

    Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    Touch(SDL_FINGERUP, 1, 0.5f);
    // The finger was cancelled earlier, so its lifting must not be told a second time.
    EXPECT_THAT(Pointers(), ElementsAre());
    EXPECT_TRUE(window.IsInForeground());
}

TEST_F(DesktopWindow, ClosesOnTheTerminationSignal) {
    // With no handler in place this would end the test process itself.
    std::raise(SIGTERM);
    window.Poll();
    EXPECT_TRUE(window.IsClosed());
}

TEST(Audio, AnUnknownSoundIsAnErrorWithOrWithoutADevice) {
    // The second name is no SDL driver, so opening the output fails; the unknown sound has to be
    // logged all the same.
    for (const char* driver : {"dummy", "missing"}) {
        ErrorLog errors;
        setenv("SDL_AUDIODRIVER", driver, 1);
        OpenAudioOutput();  // closed while it may still be opening
        const auto audio = OpenAudioOutput();
        for (int i = 0; i < 40; ++i) audio->PlayEffect("click");
        audio->PlayMusic("click", true);
        audio->PlayMusic("kazoo", true);
        errors.Expect("kazoo");
    }
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    const ErrorLog errors;
    const TempDir folder;
    SimulatedDevice device(folder.Path(), "id");
    // The scheme is matched without regard to case, and the address is passed on as it was
    // written.
    for (const char* url : {"file:///etc/passwd", "HTTPS://a.example", "--help", "/bin/sh", "mailto:a@b", ""}) {
        device.OpenUrl(url);
    }
    EXPECT_THAT(device.openedUrls, ElementsAre("HTTPS://a.example", "mailto:a@b"));
}

}  // namespace
}  // namespace sizzlyn
