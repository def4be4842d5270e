/*
 * Drives the engine by hand: input is delivered, then a frame runs, and each frame first waits for
 * network requests and moves the simulated clock, so that game time does not hang on the machine's
 * speed.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

#include "engine/input/PointerTarget.h"
#include "engine/scene/SceneManager.h"

namespace sizzlyn {

// The platform is handed the folder's path, so the order of the members matters: dataDir before
// platform, and platform before engine.
EngineTest::EngineTest() : platform(MakeHeadlessPlatform({.dataDir = dataDir.Path()})), engine(platform) {
    Scenes().Register("Test", [](Object&) {});
    Scenes().Load("Test");
    Step();
}

void EngineTest::Step(int frames) {
    constexpr double LONGEST_REQUEST = 30;
    for (int i = 0; i < frames; ++i) {
        platform.http->WaitUntilIdle(LONGEST_REQUEST);
        Simulated(platform).clock.Advance(FRAME);
        engine.Step(FRAME);
    }
}

void EngineTest::Advance(double seconds) {
    // Rounded, because 0.1 seconds divided by a float 1/60 need not come out at exactly 6.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds && !condition(); waited += FRAME) Step();
    // Asked once more, so that a condition met by the last frame counts.
    return condition();
}

void EngineTest::Touch(PointerEvent::Phase phase, Vec2 position, int pointer) {
    engine.Deliver(PointerEvent{phase, pointer, position});
    Step();
}

void EngineTest::Tap(Vec2 position) {
    Touch(PointerEvent::Phase::Down, position);
    Touch(PointerEvent::Phase::Up, position);
}

void EngineTest::Tap(const Object& object) {
    const PointerTarget* target = object.Get<PointerTarget>();
    ASSERT_TRUE(target) << object.Path() << " takes no taps";
    Tap(target->WindowArea().Centre());
}

void EngineTest::Back() {
    engine.Deliver(KeyEvent{KeyEvent::Key::Back});
    Step();
}

Bitmap EngineTest::Screenshot() {
    engine.Draw();
    return platform.renderer->ReadPixels();
}

}  // namespace sizzlyn
