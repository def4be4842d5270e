#include "foundation/ui/panels/NoticePanel.h"
#include "foundation/ui/panels/UIController.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

class PanelStackTest : public EngineTest {
protected:
    UIController& ui = Spawn<UIController>();
};

TEST_F(PanelStackTest, TheTopPopupClosesFirstAndOnlyOnceEvenInAFrozenGame) {
    Time::SetScale(0);
    const Ref<Popup> lower = Spawn<InternetWaringPanel>(), upper = Spawn<NoInternetPanel>();

    ui.GetCurrentUi()->OnHide();
    upper->OnHide();
    EXPECT_EQ(ui.GetCurrentUi(), lower);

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
    Spawn<NoInternetPanel>().DestroyObject();
    Step();
    EXPECT_EQ(ui.GetCurrentUi(), &lower);

    ui.PopUiOutStack();
    ui.PopUiOutStack();
    EXPECT_EQ(ui.GetCurrentUi(), nullptr);
}

}  // namespace
}  // namespace sizzlyn
