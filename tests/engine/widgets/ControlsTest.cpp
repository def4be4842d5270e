/*
 * Plays taps, drags, wheel turns and typing into toggles, sliders, scroll views, carousels, text
 * fields and layouts, and checks their state and the events they send. Game time stands still
 * throughout, so whatever moves here must run on real time. A drag leaves the finger down and
 * remembers where it is, so a test can look at a control in mid-drag, or pause, before it lets go.
 * Boxes added without a position sit in the middle of the window, which is where drags begin.
 */
#include <gmock/gmock.h>

#include "engine/draw/Placement.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;
using Phase = PointerEvent::Phase;

constexpr Vec2 MIDDLE(960, 540);

// Listens to a toggle through a bound method rather than a lambda, which gives the binding the
// name that ActionName returns.
struct Chooser : Component {
    void OnChoose(bool on) { heard.push_back(on); }

    std::vector<bool> heard;
};

/// Controls must work over a frozen game, so every test here is in one.
class ControlsTest : public EngineTest {
protected:
    ControlsTest() { Time::SetScale(0); }

    static Object& Box(Object& parent, Vec2 size, Vec2 position = Vec2(0)) {
        Object& box = parent.AddChild("Box", position);
        box.size = size;
        return box;
    }

    /// Presses in the middle of the window and moves, without letting go.
    void Drag(Vec2 way, int frames) {
        Touch(Phase::Down, MIDDLE);
        // The way is split evenly over the moves, so for the same distance fewer moves make a
        // faster swipe. `finger` keeps the last position, and LetGo needs it to lift the finger
        // there.
        for (int i = 1; i <= frames; ++i) Touch(Phase::Move, finger = MIDDLE + way * (1.0f * i / frames));
    }
    void LetGo() { Touch(Phase::Up, finger); }

    /// Ten buttons, 200 high, seen through 600.
    ScrollView& List() {
        auto& list = Box(canvas, {400, 600}).Add<ScrollView>();
        // With fitsContent the column grows to its ten rows, 2000 high. Seen through 600, that
        // leaves offsets from 0 to 1400. The Step further down lets the layout do this before a
        // test begins.
        list.content->Add<Layout>(Layout::COLUMN).fitsContent = true;
        for (int i = 0; i < 10; ++i) Box(*list.content, {400, 200}).Add<Button>(Action{"Count", [this] { ++clicks; }});
        Step();
        return list;
    }

    Object& canvas = Spawn<Canvas>(CanvasKind::Overlay).Owner();
    Vec2 finger;
    int clicks = 0;
};

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    auto& chooser = canvas.Add<Chooser>();
    auto& first = Box(canvas, {100, 100}).Add<Toggle>(true);
    auto& second = Box(canvas, {100, 100}, {200, 0}).Add<Toggle>();
    first.group = second.group = canvas.Add<ToggleGroup>();
    second.checkMark = second.Owner().AddChild("Tick");
    for (Toggle* toggle : {&first, &second}) toggle->onValueChanged.Bind<&Chooser::OnChoose>(chooser);

    Tap(second.Owner());
    // A second tap on the toggle that is on changes nothing and sends no event. The two values
    // heard come from the first tap, the old toggle's false before the new one's true.
    Tap(second.Owner());
    EXPECT_THAT(chooser.heard, ElementsAre(false, true));
    EXPECT_FALSE(first.IsOn());
    EXPECT_EQ(second.ActionName(), "Chooser::OnChoose");

    // Outside a group a toggle may be switched off, and its tick goes with it.
    second.group = nullptr;
    Tap(second.Owner());
    EXPECT_FALSE(second.IsOn());
    EXPECT_FALSE(second.checkMark->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    auto& slider = Box(canvas, {400, 40}).Add<Slider>();
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    slider.handle = Box(slider.Owner(), {40, 40});
    std::vector<float> values;
    slider.onValueChanged.Connect(slider, [&](float value) { values.push_back(value); });

    // The slider spans 0 to 4 over 400, so the press in the middle gives 2 and each further 100
    // adds one. The finger ends 200 beyond the edge, where the value stays at 4 and the handle's
    // centre stops on the edge.
    Drag({400, 0}, 20);
    Advance(1);
    EXPECT_THAT(values, ElementsAre(2, 3, 4));
    EXPECT_NEAR(WindowRectOf(*slider.handle).Centre().x, MIDDLE.x + 200, 0.1);
}

TEST_F(ControlsTest, AListGlidesAfterAFlingButNotAfterAPause) {
    ScrollView& list = List();
    const float& offset = list.content->localPosition.y;
    Drag({0, -200}, 10);
    // The finger rests for half a second before it lifts, which uses up its speed: the list stays
    // at the 200 it was dragged.
    Advance(0.5);
    LetGo();
    Advance(2);
    EXPECT_NEAR(offset, 200, 1);

    Drag({0, -200}, 10);
    LetGo();
    Advance(3);
    // The second drag brings the offset to 400, and the rest is glide. The finger went down on a
    // button both times, yet a drag does not count as a click.
    EXPECT_GT(offset, 550);
    EXPECT_EQ(clicks, 0);
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListStretchesPastItsEndAndComesToRest) {
    ScrollView& list = List();
    std::vector<float> heard;
    list.onValueChanged.Connect(list, [&](Vec2 position) { heard.push_back(position.y); });

    Drag({0, 400}, 10);
    // The list is already at its top, so it follows the 400 of the finger by less than half.
    // Position 1 is the top, and stretching past it gives more than 1.
    EXPECT_THAT(list.content->localPosition.y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    EXPECT_GT(heard.back(), 1);
    LetGo();
    Advance(2);
    EXPECT_EQ(heard.back(), 1);
    heard.clear();
    // Once at rest the list must fall silent, or listeners would be called in every frame for
    // nothing.
    Step(5);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ControlsTest, AListObeysTheWheelAndCode) {
    ScrollView& list = List();
    float& offset = list.content->localPosition.y;
    // Far more than the list can scroll, so the glide ends at the last offset, 2000 - 600 = 1400.
    engine.Deliver(WheelEvent{MIDDLE, -100});
    Advance(3);
    EXPECT_NEAR(offset, 1400, 3);

    engine.Deliver(WheelEvent{MIDDLE, 3});
    Step(2);
    offset = 241;
    Advance(1);
    EXPECT_EQ(offset, 241) << "a position that code sets ends the glide";

    Box(*list.content, {400, 200});
    // A position below 0 is held to the end. The eleventh row makes that 2200 - 600 = 1600, with
    // no frame in between.
    list.SetNormalisedPosition(-1);
    EXPECT_EQ(offset, 1600) << "a row counts in the frame in which it is added";

    list.content->DestroyChildren();
    Advance(2);
    EXPECT_EQ(offset, 0);
}

TEST_F(ControlsTest, AHorizontalViewRunsFromZeroAtTheLeft) {
    auto& map = Box(canvas, {1000, 600}).Add<ScrollView>(ScrollView::Axis::Horizontal);
    map.content->size.x = 3000;
    Drag({-500, 0}, 10);
    // The content can move by 3000 - 1000 = 2000, and 500 of that is a quarter.
    EXPECT_EQ(map.NormalisedPosition().x, 0.25f);
}

TEST_F(ControlsTest, ACarouselSnapsToAnItem) {
    auto& carousel = Box(canvas, {1920, 600}).Add<Carousel>();
    carousel.itemCount = 5;
    std::vector<int> selections;
    carousel.onSelectionChanged.Connect(carousel, [&](int index) { selections.push_back(index); });
    const auto swipe = [&](float way, int frames) {
        Drag({way, 0}, frames);
        LetGo();
        Advance(0.5);
        return carousel.ScrollPosition();
    };

    // There is nothing before the first item, so this springs back. Next, 150 is too short a way
    // when slow, but enough when done in four moves.
    EXPECT_EQ(swipe(500, 10), 0);
    EXPECT_EQ(swipe(-150, 60), 0);
    EXPECT_EQ(swipe(-150, 4), 1);
    carousel.loop = true;
    carousel.JumpTo(0);
    // With the loop on, a slow swipe goes far enough to pass from item 0 back to item 4.
    EXPECT_EQ(swipe(500, 60), 4);
    // Swipes that end on the same item are reported too, and so is JumpTo, which is the second to
    // last 0.
    EXPECT_THAT(selections, ElementsAre(0, 0, 1, 0, 4));

    carousel.ScrollTo(0, 1, Ease::Linear);
    Advance(0.5);
    // From 4 the short way leads up to 5, which is item 0 again, so halfway is 4.5. The long way
    // down would be at 2.
    EXPECT_NEAR(carousel.ScrollPosition(), 4.5, 0.05) << "a loop takes the short way round";
}

TEST_F(ControlsTest, ATextFieldTakesWholeCharactersWhileItIsFocused) {
    TextField* field = nullptr;
    engine.lifecycle->Build([&] {
        field = &Box(canvas, {600, 90}).Add<TextField>();
        field->label = Box(field->Owner(), {560, 90}).Add<Label>();
        field->placeholder = field->Owner().AddChild("Placeholder");
        field->maxLength = 10;
    });
    const auto type = [&](const InputEvent& event) {
        engine.Deliver(event);
        Step();
    };

    type(TextEvent{"unheard"});
    Tap(MIDDLE);
    type(TextEvent{"</color>\n日本語"});
    // The tag is shown as typed, not obeyed, and the newline is dropped. Its 8 characters and 日本
    // make up the 10 allowed, counted in characters and not in bytes.
    EXPECT_EQ(field->label->PlainText(), "</color>日本");
    EXPECT_FALSE(field->placeholder->IsActive());
    type(KeyEvent{KeyEvent::Key::Backspace});
    // A tap outside the field takes the focus away, so the 'x' that follows is not heard.
    Tap(Vec2(10, 10));
    type(TextEvent{"x"});
    EXPECT_EQ(field->Text(), "</color>日");
}

TEST_F(ControlsTest, AGridClosesUpWhenAChildGoes) {
    Object& grid = Box(canvas, {210, 0});
    grid.pivot = {0, 1};
    grid.Add<Layout>(2, Vec2(10, 20)).fitsContent = true;
    std::vector<Object*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&Box(grid, {100, 50}));
    // Other anchors and another pivot must not matter: the layout still places this cell by its
    // rectangle.
    cells[3]->anchors = Anchors::BOTTOM_RIGHT;
    cells[3]->pivot = {0, 0};

    cells[1]->SetActive(false);
    Step();
    // Three cells are left in two columns, so two rows: 50 + 20 + 50. The third cell moves into
    // the gap at 100 + 10, and the fourth begins the second row at 50 + 20.
    EXPECT_EQ(grid.size.y, 120);
    EXPECT_EQ(WindowRectOf(*cells[2]).min, MIDDLE + Vec2(110, 0));
    EXPECT_EQ(WindowRectOf(*cells[3]).min, MIDDLE + Vec2(0, 70));
}

}  // namespace
}  // namespace sizzlyn
