/*
 * Puts ready-made widgets on a canvas, taps them where they are drawn, and checks which taps get
 * through and what state they leave. The fixture's corner button adds to `taps`, so a blocked tap
 * shows as a count that has not moved. Waits matter: a popup or spotlight that has just come up,
 * or a panel that is closing, must refuse the taps that it takes once settled.
 */
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/input/TapShield.h"
#include "engine/ui/HintHand.h"
#include "foundation/ui/panels/UIController.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/CommonPanels.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using namespace Kit;

class KitTest : public EngineTest {
protected:
    void TapOn(const Object& object) { Tap(WindowRectOf(object).Centre()); }

    // The action holds a reference, so the counter must outlive the button that it is given to.
    Action Counting(int& count) {
        return {"Count", [&count] { ++count; }};
    }

    UIController& ui = Spawn<UIController>();
    Object& canvas = AddCanvas(Root());
    int taps = 0;
    Object& corner = *AddButton(canvas, "Corner", {Anchors::TOP_LEFT, 200, -80}, {.onClick = Counting(taps)}).object;
};

TEST_F(KitTest, APopupBlocksWhatIsBehindItUntilItIsGone) {
    for (Object* parent : {&canvas, &Root()}) {
        const Ref<NoInternetPanel> popup = Template<NoInternetPanel>(AddNoInternetPanel).Instantiate(*parent);
        Advance(0.5);
        // A fresh count for each parent, so that the 1 below stands for the tap after closing and
        // not for the one under the popup.
        taps = 0;
        TapOn(corner);
        TapOn(*popup->Owner().FindChild("Panel/Close"));
        Advance(0.3);
        EXPECT_FALSE(popup);
        TapOn(corner);
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(KitTest, APopupTakesNoTapUntilItHasSettledEvenInAFrozenGame) {
    Time::SetScale(0);
    const Ref<NoInternetPanel> popup = Template<NoInternetPanel>(AddNoInternetPanel).Instantiate(canvas);
    const Object& close = *popup->Owner().FindChild("Panel/Close");
    // On its first frame, and once "Appear" has run but before the popup has been up long enough.
    for (const double wait : {0.0, 0.33}) {
        // The waits add up: the refused taps come at 0 s and 0.33 s, and the accepted one after
        // the loop at 0.43 s, all with the time scale at 0.
        Advance(wait);
        TapOn(close);
        ASSERT_FALSE(popup->IsClosing()) << "tapped after " << wait << " s";
    }
    Advance(0.1);
    TapOn(close);
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(KitTest, TheQuitPanelTakesNoTapsWhileClosingAndCanComeBack) {
    QuitPanelController& quit = AddQuitPanel(canvas);
    const Object& confirm = *quit.backdround->FindChild("Panel/Quit");
    quit.OnShow();
    Advance(0.5);

    // Hidden through the controller, which shows that the panel is its current view. The tap
    // follows with no wait between, while the panel is still closing.
    ui.GetCurrentUi()->OnHide();
    TapOn(confirm);
    EXPECT_FALSE(engine.IsQuitRequested());

    quit.OnShow();
    Advance(0.5);
    // Showing a panel again after it was hidden halfway must not leave it on the stack twice.
    EXPECT_EQ(ui.StackLenght(), 1);
    TapOn(confirm);
    EXPECT_TRUE(engine.IsQuitRequested());

    Time::SetScale(0);
    quit.OnHide();
    Advance(0.3);
    EXPECT_FALSE(quit.backdround->IsActive());
    // The scale was 0 before OnHide, so hiding the panel is what sets the game's time going again.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(KitTest, ASpotlightLetsOnlyItsTargetBeTapped) {
    int targetTaps = 0;
    Object& target = *AddButton(Root(), "InTheWorld", {500, -300}, {.onClick = Counting(targetTaps)}).object;
    AddSpotlight(AddCanvas(Root(), "Overlay", CanvasKind::Overlay), "Spotlight", {}, {.target = target});
    Advance(SETTLE_SECONDS);

    TapOn(corner);
    TapOn(target);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(targetTaps, 1);
}

TEST_F(KitTest, ASpotlightsButtonGoesWhereItsHoleIsMovedOnceItHasSettled) {
    int stepTaps = 0;
    const SpotlightParts spotlight = AddSpotlight(Root(), "Spotlight", {}, {.onTap = Counting(stepTaps)});
    spotlight.hole->SetPosition({5, -3, 0});
    Tap(Screen::FromWorld({5, -3}));
    EXPECT_EQ(stepTaps, 0) << "a tap meant for what was there before";

    Advance(SETTLE_SECONDS);
    // The spotlight was made here. A tap at the old place must do nothing, which shows that the
    // button moved with the hole and left nothing behind.
    Tap(Screen::FromWorld({0, 0}));
    EXPECT_EQ(stepTaps, 0);
    Tap(Screen::FromWorld({5, -3}));
    EXPECT_EQ(stepTaps, 1);
}

TEST_F(KitTest, AHandIsSeenOnlyWhileWhatItPointsAtCanBeTapped) {
    Object& hand = AddHand(canvas);
    HintHand& rule = *hand.Get<HintHand>();
    const auto isShown = [&] {
        // Time runs first so that the hand can judge its target afresh; each call therefore moves
        // the test on by 0.1 s.
        Advance(0.1);
        return rule.IsShown();
    };
    rule.PointAt(corner);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(WindowRectOf(hand).Centre(), WindowRectOf(corner).Centre());

    const Ref<NoInternetPanel> popup = Template<NoInternetPanel>(AddNoInternetPanel).Instantiate(canvas);
    EXPECT_FALSE(isShown()) << "under a popup's dim";
    Advance(0.5);
    TapOn(*popup->Owner().FindChild("Panel/Close"));
    Advance(0.3);
    EXPECT_TRUE(isShown());

    corner.localPosition.x -= 400;
    EXPECT_FALSE(isShown()) << "out of the window";
    corner.localPosition.x += 400;
    EXPECT_TRUE(isShown());

    corner.SetActive(false);
    EXPECT_FALSE(isShown());
    corner.SetActive(true);
    EXPECT_FALSE(isShown()) << "a hand lets go of what has gone";
    EXPECT_FALSE(hand.IsActive());

    Object& beside = AddHand(corner, {0, 200});
    Advance(0.1);
    EXPECT_FALSE(beside.Get<HintHand>()->IsShown()) << "a hand placed beside what it means";
}

TEST_F(KitTest, TabsRunTheirActionAndLeaveOneChosen) {
    const auto tabs = AddTabs(canvas, "Tabs", {}, {{.name = "First"}, {.name = "Second", .onSelect = Counting(taps)}});
    Step();
    TapOn(tabs[1]->Owner());
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(tabs[0]->checkMark->IsActive());
    EXPECT_TRUE(tabs[1]->checkMark->IsActive());
}

TEST_F(KitTest, ASwitchSliderIsDressedForItsValue) {
    const auto [slider, look] = AddSwitchSlider(canvas, "Switch", {});
    look->SetSlideValue(1);
    EXPECT_EQ(look->backgroundSlider->ArtName(), "ui/toggle_on");
    EXPECT_TRUE(look->statusTexts[1]->IsActive());

    // A tap 60 to the left of the centre takes the value from 1 to 0, and the look must follow
    // without another SetSlideValue.
    Tap(WindowRectOf(slider->Owner()).Centre() - Vec2(60, 0));
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_TRUE(look->statusTexts[0]->IsActive() && !look->statusTexts[1]->IsActive());
}

TEST_F(KitTest, AListsArrowsSweepItFromEndToEnd) {
    ScrollView& list =
        AddScrollList(canvas, "List", {0, 0, 600, 220}, {.axis = ScrollView::Axis::Horizontal, .hasArrows = true});
    for (int tile = 0; tile < 8; ++tile) AddTile(*list.content, "Tile", {}, "icons/coin", tile);
    Step();

    // Right comes first, so that Left then has the whole way from 1 back to 0 to go. One tap must
    // cover it within 0.3 s.
    for (const auto& [arrow, end] : {std::pair{"List/Right", 1.0}, {"List/Left", 0.0}}) {
        TapOn(*canvas.FindChild(arrow));
        Advance(0.3);
        EXPECT_NEAR(list.NormalisedPosition().x, end, 0.001);
    }
}

}  // namespace
}  // namespace sizzlyn
