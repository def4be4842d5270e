/*
 * Checks how popups open, cover each other and close under the UIController. A popup normally
 * joins its stack when it opens, unless it asks to stay off or the stack is locked, but the back
 * key goes by which popup is in front, stacked or not. The tests hold popups that may vanish
 * through Ref, which reads as false once its target is gone.
 */
#include "engine/input/TapBlocker.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/panels/NoticePanel.h"
#include "foundation/ui/panels/UIController.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

/// A question that stays off the stack, as those of the account do.
class Question final : public Popup {
    void OnCreate() override { Open(Stacking::OffStack); }
};

class PanelStackTest : public EngineTest {
protected:
    UIController& ui = Spawn<UIController>();
};

TEST_F(PanelStackTest, TheTopPopupClosesFirstAndOnlyOnceEvenInAFrozenGame) {
    Time::SetScale(0);
    const Ref<Popup> lower = Spawn<InternetWaringPanel>(), upper = Spawn<NoInternetPanel>();

    ui.GetCurrentUi()->OnHide();
    // The popup is already closing and off the stack, so a second hide must not pop the lower one.
    upper->OnHide();
    EXPECT_EQ(ui.GetCurrentUi(), lower);

    // Closing takes between 0.15 and 0.25 seconds and has to run on although the time scale is 0.
    Advance(0.15);
    EXPECT_TRUE(upper);
    Advance(0.1);
    EXPECT_FALSE(upper);
    EXPECT_FALSE(lower->IsClosing());
}

TEST_F(PanelStackTest, ALockedStackIsNeitherPushedNorPopped) {
    Popup& lower = Spawn<NoInternetPanel>();
    ui.SetCanBack(false);
    Popup& unlisted = Spawn<NoInternetPanel>();
    ui.PopUiOutStack();
    EXPECT_EQ(ui.StackLenght(), 1);

    // A popup that was never pushed must not take another's place on the stack with it.
    ui.SetCanBack(true);
    unlisted.OnHide();
    EXPECT_EQ(ui.GetCurrentUi(), &lower);
}

TEST_F(PanelStackTest, APopupThatWentWithoutBeingPoppedDoesNotJamTheBackKey) {
    Popup& lower = Spawn<NoInternetPanel>();
    // Destroyed without OnHide, so nothing pops it; the step lets the removal take effect.
    Spawn<NoInternetPanel>().DestroyObject();
    Step();
    EXPECT_EQ(ui.GetCurrentUi(), &lower);

    ui.PopUiOutStack();
    // One pop more than there are popups: on an empty stack it does nothing.
    ui.PopUiOutStack();
    EXPECT_EQ(ui.GetCurrentUi(), nullptr);
}

TEST_F(PanelStackTest, TheBackKeyClosesTheFrontmostPopupWhetherOrNotItIsOnTheStack) {
    const Ref<Popup> settings = Spawn<NoInternetPanel>(), question = Spawn<Question>();
    ui.SetCanBack(false);
    // Opened while the stack is locked, so it is in front without being on the stack. The key does
    // nothing during the lock.
    const Ref<Popup> tutorial = Spawn<NoInternetPanel>();
    EXPECT_FALSE(ui.HandleBack());
    EXPECT_FALSE(tutorial->IsClosing());

    ui.SetCanBack(true);
    // Newest first, through one that was never pushed, one that stays off the stack and one that
    // is on it. False means that the key has been used up.
    for (const Ref<Popup>& front : {tutorial, question, settings}) {
        EXPECT_EQ(ui.Frontmost(), front);
        EXPECT_FALSE(ui.HandleBack());
        EXPECT_TRUE(front->IsClosing());
    }
    // Left to the scene: the menu asks whether to quit, a level pauses.
    EXPECT_TRUE(ui.HandleBack());
}

TEST_F(PanelStackTest, APopupBehindTheFrontmostKeepsOnlyItsDimInView) {
    Popup& lower = Spawn<NoInternetPanel>();
    Object& dim = lower.Owner().AddChild("Dim");
    dim.Add<TapBlocker>();
    Object& panel = lower.Owner().AddChild("Panel");
    // Not 1, so that the test can tell whether the panel's own opacity is restored or merely full
    // opacity.
    panel.opacity = 0.8f;

    Popup& upper = Spawn<Question>();
    EXPECT_EQ(panel.opacity, 0);
    EXPECT_EQ(dim.opacity, 1);
    upper.OnHide();
    EXPECT_EQ(panel.opacity, 0.8f);

    // However the one in front goes.
    Spawn<NoInternetPanel>().DestroyObject();
    Step();
    EXPECT_EQ(panel.opacity, 0.8f);
}

TEST_F(PanelStackTest, APopupThatCannotBeDrawnInFrontWaitsBehindTheOneThatIs) {
    Object& overlay = Root().AddChild("Overlay");
    overlay.Add<Canvas>(CanvasKind::Overlay);
    // Opened first but drawn on an overlay canvas, so it stays in front of the popup opened after
    // it, whose panel is hidden until the alert goes.
    const Ref<Popup> alert = overlay.AddChild("Alert").Add<NoInternetPanel>();
    Object& restaurant = Root().AddChild("Restaurant");
    Object& panel = restaurant.AddChild("Panel");
    Popup& opened = restaurant.Add<NoInternetPanel>();

    EXPECT_EQ(ui.Frontmost(), alert);
    EXPECT_EQ(panel.opacity, 0);
    ui.HandleBack();
    EXPECT_EQ(ui.Frontmost(), &opened);
    EXPECT_EQ(panel.opacity, 1);
}

}  // namespace
}  // namespace sizzlyn
