#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace sizzlyn {

/// An engine on a headless platform, with one empty scene named "Test". A logged error that the test does not claim
/// fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();

    /// The root of the active scene.
    static Object& Root() { return ActiveSceneRoot(); }
    /// A component on a new object of its own.
    template <class T, class... Args>
    static T& Spawn(Args&&... args) {
        return Root().AddChild("Object").Add<T>(std::forward<Args>(args)...);
    }

    /// Runs frames. The wall clock moves along, and requests in flight are waited for.
    void Step(int frames = 1);
    void Advance(double seconds);
    /// Runs frames until the condition holds; false if it does not within that time.
    bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Input, each followed by a frame. Positions are window pixels.
    void Touch(PointerEvent::Phase phase, Vec2 position, int pointer = 0);
    void Tap(Vec2 position);
    /// Taps the middle of an object's tap area or button.
    void Tap(const Object& object);
    void Back();

    Bitmap Screenshot();

    ErrorLog errors;
    TempDir dataDir;
    Platform platform;
    Engine engine;
};

}  // namespace sizzlyn
