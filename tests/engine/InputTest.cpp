/*
 * Tests which target a touch reaches and when it counts as a tap. The fixture puts Counters behind
 * tap areas in the world and buttons on an overlay canvas, sends touches at window points and
 * reads the counts. An area calls OnSelect and a button its bound action, so both paths end in the
 * same number.
 */
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/input/TapArea.h"
#include "engine/input/TapBlocker.h"
#include "engine/input/TapShield.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using Phase = PointerEvent::Phase;

const Vec2 MIDDLE{960, 540};

struct Counter : Component, ISelectable {
    void OnSelect() override { ++count; }
    void Add(int amount) { count += amount; }

    int count = 0;
};

struct InputTest : EngineTest {
    static Counter& AddArea(Vec3 position, TapArea::Shape shape = TapArea::Shape::Box) {
        Object& object = Root().AddChild("Area", position);
        object.Add<TapArea>(Vec2(4, 2), Vec2(0), shape);
        return object.Add<Counter>();
    }

    static Counter& AddButton(Object& parent) {
        Object& object = parent.AddChild("Button");
        object.size = {200, 100};
        // The counter comes first because the button's action is bound to it.
        auto& counter = object.Add<Counter>();
        object.Add<Button>(Call<&Counter::Add>(counter, 1));
        return counter;
    }

    Object& canvas = Spawn<Canvas>(CanvasKind::Overlay).Owner();
};

TEST_F(InputTest, OnlyTheFrontmostTargetIsTapped) {
    const Counter& near = AddArea({0, 0, -1}, TapArea::Shape::Capsule);
    const Counter& far = AddArea({0, 0, 0});
    Tap(MIDDLE);
    // The capsule ends in half circles of radius 1 around x = 1 and x = -1. This point is about
    // 1.27 from the nearer centre, so it falls through to the box behind.
    Tap(Screen::FromWorld({1.9f, 0.9f}));  // Outside the capsule's round end.
    EXPECT_EQ(near.count, 1);
    EXPECT_EQ(far.count, 1);

    Object& popup = canvas.AddChild("Popup");
    popup.Add<TapBlocker>();
    const Counter& button = AddButton(popup);
    Tap(MIDDLE);
    // This is 150 pixels from the middle, past the button's half width of 100, so the blocker
    // takes it.
    Tap(Screen::FromWorld({1.5f, 0}));
    EXPECT_EQ(button.count, 1);
    EXPECT_EQ(near.count + far.count, 2);

    EXPECT_EQ(button.Owner().Get<Button>()->ActionName(), "Counter::Add");
    EXPECT_EQ(far.Owner().Get<TapArea>()->ActionName(), "Counter::OnSelect");
}

TEST_F(InputTest, AButtonClicksOnlyWhenLetGoOverIt) {
    const Counter& button = AddButton(canvas);
    const Vec2 edge = MIDDLE + Vec2(98, 0);

    Touch(Phase::Down, MIDDLE);
    Touch(Phase::Up, MIDDLE + Vec2(300, 0));
    Touch(Phase::Down, MIDDLE);
    // A pause between down and up cancels the press.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Touch(Phase::Up, MIDDLE);
    EXPECT_EQ(button.count, 0);

    Touch(Phase::Down, edge);
    // The half width drops from 100 to 85 pixels while the finger stays at 98.
    button.Owner().scale = Vec2(0.85f);
    Touch(Phase::Up, edge);
    EXPECT_EQ(button.count, 1) << "shrinking under the finger must not lose the tap";

    Touch(Phase::Down, MIDDLE);
    canvas.AddChild("Popup").Add<TapBlocker>();
    Touch(Phase::Up, MIDDLE);
    EXPECT_EQ(button.count, 1);
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    AddArea({-5, 0, 0});
    const Counter& right = AddArea({5, 0, 0});
    // Finger 0 stays down throughout, which makes finger 1 the second one each time.
    Touch(Phase::Down, Screen::FromWorld({-5, 0}), 0);
    for (const bool isMultiTouch : {false, true}) {
        Input().SetMultiTouch(isMultiTouch);
        Touch(Phase::Down, Screen::FromWorld({5, 0}), 1);
        Touch(Phase::Up, Screen::FromWorld({5, 0}), 1);
        EXPECT_EQ(right.count, isMultiTouch ? 1 : 0);
    }
}

TEST_F(InputTest, WhatIsClippedAwayCannotBeTapped) {
    Object& window = canvas.AddChild("Window");
    window.size = {50, 50};
    window.clipsChildren = true;
    const Counter& button = AddButton(window);
    // Inside the button, which reaches 100 pixels from the middle, but outside the window's clip
    // at 25.
    Tap(MIDDLE + Vec2(60, 0));
    Tap(MIDDLE);
    EXPECT_EQ(button.count, 1);
}

TEST_F(InputTest, ASurfaceTakesNoTapInItsRectUntilItHasSettledFromWhenItShows) {
    const Counter& surface = AddButton(canvas);
    surface.Owner().SetActive(false);
    ShieldUntilSettled(surface.Owner(), TapBlocker::Reach::OwnRect);
    const Counter& beside = AddButton(canvas);
    beside.Owner().localPosition.x = 300;
    // Time spent hidden must not count towards settling.
    Advance(1);

    surface.Owner().SetActive(true);
    Tap(MIDDLE);
    Tap(MIDDLE + Vec2(300, 0));
    EXPECT_EQ(surface.count, 0);
    EXPECT_EQ(beside.count, 1);
    Advance(SETTLE_SECONDS);
    Tap(MIDDLE);
    EXPECT_EQ(surface.count, 1);
}

}  // namespace
}  // namespace sizzlyn
