/*
 * Builds the controls for choosing, sliding, scrolling and typing. Each function lays out pictures
 * and texts and gives them to an engine component, which works them from then on. Tabs, switches
 * and checkboxes get their toggle and its sound from MakeToggle; switches and sliders share the
 * knob that AddKnob puts on a rail. A switch slider has a controller besides its slider, and the
 * slider's value is passed on to it.
 */
#include "scenes/kit/Controls.h"

#include <utility>

#include "engine/widgets/Layout.h"
#include "foundation/ui/ButtonClickAudio.h"
#include "foundation/ui/utilities/ScrollBtnController.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/parts/ToggleSlide.h"

namespace sizzlyn::Kit {
namespace {

constexpr Vec2 TAB_SIZE{280, 100};
constexpr float TAB_GAP = 12;
constexpr float TAB_ICON_SIZE = 62;
constexpr Vec2 SWITCH_SIZE{190, 80};
constexpr Vec2 SLIDER_SIZE{480, 52};
constexpr Vec2 FIELD_SIZE{640, 96};
constexpr float CHECKBOX_SIZE = 76;

constexpr std::string_view KNOB = "ui/knob";
constexpr std::string_view SWITCH_OFF = "ui/toggle_off";
constexpr std::string_view SWITCH_ON = "ui/toggle_on";

// Sets no sound, so the click is the one that ButtonClickAudio has by default.
Toggle& MakeToggle(Object& object, bool isOn) {
    Toggle& toggle = object.Add<Toggle>(isOn);
    object.Add<ButtonClickAudio>();
    return toggle;
}

Toggle& AddTab(Object& row, const Place& place, const Tab& tab, bool isChosen) {
    Object& face = AddPicture(row, tab.name, place, "ui/tab_off").Owner();
    Toggle& toggle = MakeToggle(face, isChosen);
    // The chosen look is a second picture over the whole tab. It goes in before the icon and the
    // text, which must stay visible on top of it.
    toggle.checkMark = AddPicture(face, "Chosen", Anchors::FILL, "ui/tab_on").Owner();
    toggle.Bind(tab.onSelect);

    // An icon of 62 is centred at 20 + 31 = 51 and ends at 82, which is where the text begins.
    // Without an icon the text begins at 20.
    const float iconSize = tab.icon.empty() ? 0 : TAB_ICON_SIZE;
    if (iconSize > 0) AddPicture(face, "Icon", {Anchors::LEFT, 20 + iconSize / 2, 4, iconSize, iconSize}, tab.icon);
    AddText(face, "Text", Place::Inside(20 + iconSize, 8, 20, 16), tab.text, HEADING.Sized(36));
    return toggle;
}

/// A knob whose anchor runs from the left end of its parent to the right.
Image& AddKnob(Object& track, float margin) {
    // The rail is shorter than the track by `margin` at each end, so the knob never leaves the
    // track. On a switch 190 wide with a margin of 40 the rail is 110 long, and the knob's centre
    // travels from 40 to 150.
    return AddPicture(AddGroup(track, "Rail", Place::Inside(margin, 0, margin, 0)), "Knob", {Anchors::LEFT, 0, -2},
                      KNOB);
}

/// On the side of a switch that its knob leaves free.
Object& AddSwitchText(Object& track, bool isOn) {
    // The knob rests on the left while off and on the right while on, so the 82 is kept free on
    // that side. At a width of 190 the text has 92.
    const Place box = isOn ? Place::Inside(16, 12, 82, 8) : Place::Inside(82, 12, 16, 8);
    return AddText(track, isOn ? "On" : "Off", box, isOn ? "common_on" : "common_off", OUTLINED.Sized(30)).Owner();
}

// The buttons belong to the frame and not to the view's content, so they stay put while the list
// scrolls. Each is centred on the frame's edge, with 48 of its 96 outside.
void AddArrows(Object& frame, ScrollView& view) {
    auto& arrows = frame.Add<ScrollBtnController>();
    arrows.scrollRect = view;
    AddRoundButton(
        frame, "Left", {Anchors::LEFT, 0, 0, 96, 96},
        {.icon = "icons/arrow_left", .skin = Skin::Blue, .onClick = Call<&ScrollBtnController::OnLeftScroll>(arrows)});
    AddRoundButton(frame, "Right", {Anchors::RIGHT, 0, 0, 96, 96},
                   {.icon = "icons/arrow_right",
                    .skin = Skin::Blue,
                    .onClick = Call<&ScrollBtnController::OnRightScroll>(arrows)});
}

}  // namespace

// The toggles come back in the order of `tabs`. An empty list gives a row without tabs and an
// empty result.
std::vector<Ref<Toggle>> AddTabs(Object& parent, std::string name, const Place& place, const std::vector<Tab>& tabs) {
    const auto count = static_cast<float>(tabs.size());
    Object& row = AddRow(parent, std::move(name), place.OrSized(TAB_SIZE * Vec2(count, 1)), TAB_GAP);
    auto& group = row.Add<ToggleGroup>();
    // There is one gap fewer than there are tabs, hence the gap added before dividing. Three tabs
    // in 840 get (840 + 12) / 3 - 12 = 272 each, and 3 × 272 + 2 × 12 is 840 again.
    const Vec2 size((SizeOf(row).x + TAB_GAP) / count - TAB_GAP, SizeOf(row).y);

    std::vector<Ref<Toggle>> toggles;
    for (const Tab& tab : tabs) {
        // `toggles` is still empty only when the first tab is built, so that one alone starts
        // chosen.
        toggles.emplace_back(AddTab(row, {Vec2(0), size}, tab, toggles.empty()));
        toggles.back()->group = group;
    }
    return toggles;
}

Toggle& AddToggle(Object& parent, std::string name, const Place& place, bool isOn) {
    Object& track = AddPicture(parent, std::move(name), place.OrSized(SWITCH_SIZE), SWITCH_OFF).Owner();
    AddSwitchText(track, false);
    // The lit state is a complete picture with its own text, laid over the unlit one, so that
    // ToggleSlide can work it as a single object.
    Object& lit = AddPicture(track, "Lit", Anchors::FILL, SWITCH_ON).Owner();
    AddSwitchText(lit, true);

    Toggle& toggle = MakeToggle(track, isOn);
    // The knob is made while the arguments are evaluated, after the lit picture, and so comes on
    // top of both states. Its margin is half the natural height, 40, whatever size the place
    // gives.
    track.Add<ToggleSlide>(toggle, AddKnob(track, SWITCH_SIZE.y / 2).Owner(), lit);
    return toggle;
}

Toggle& AddCheckbox(Object& parent, std::string name, const Place& place, const Words& text) {
    // The natural size holds the box alone. A text begins at 76 + 18 = 94, so a checkbox with text
    // needs a place with a width.
    Object& row = AddGroup(parent, std::move(name), place.OrSized(Vec2(CHECKBOX_SIZE)));
    Object& box = AddPicture(row, "Box", {Anchors::LEFT, CHECKBOX_SIZE / 2, 0}, "ui/checkbox").Owner();
    if (text) AddText(row, "Text", Place::Inside(CHECKBOX_SIZE + 18, 0, 0, 0), text, BODY.Left());

    // The toggle is on the row and not on the box, which is why the text takes taps as well.
    Toggle& toggle = MakeToggle(row, false);
    toggle.checkMark = AddPicture(box, "Tick", {6, 6, 80, 80}, "icons/tick").Owner();
    Animate(*toggle.checkMark, Motion::POP_IN);
    return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place) {
    Object& track = AddPicture(parent, std::move(name), place.OrSized(SLIDER_SIZE), "ui/bar_track").Owner();
    auto& slider = track.Add<Slider>();
    slider.fill = AddPicture(track, "Fill", Place::Inside(7), "ui/bar_gold");
    // Half the natural height as margin: on a slider 480 long the knob's centre runs from 26 to
    // 454.
    slider.handle = AddKnob(track, SLIDER_SIZE.y / 2).Owner();
    return slider;
}

SwitchSliderParts AddSwitchSlider(Object& parent, std::string name, const Place& place) {
    Image& background = AddPicture(parent, std::move(name), place.OrSized(SWITCH_SIZE), SWITCH_OFF);
    Object& track = background.Owner();

    auto& controller = track.Add<SliderController>();
    controller.backgroundSlider = background;
    // In each of these lists the first entry is for the value 0 and the second for 1, so their
    // order must not change.
    controller.bgSliderSprites = {SWITCH_OFF, SWITCH_ON};
    controller.statusTexts = {AddSwitchText(track, false), AddSwitchText(track, true)};
    controller.handle = AddKnob(track, SWITCH_SIZE.y / 2);
    // The knob looks the same in both states, but the list still has an entry for each.
    controller.handleSprites = {KNOB, KNOB};
    // Called by hand to bring the parts into the state for 0, as the slider that reports changes
    // does not exist yet.
    controller.OnValueChanged(0);

    auto& slider = track.Add<Slider>();
    // Between 0 and 1 whole numbers leave just the two ends, which makes the slider a switch.
    slider.wholeNumbers = true;
    slider.handle = controller.handle->Owner();
    // Connected rather than bound, so that the slider takes its name from what its screen binds to it.
    slider.onValueChanged.Connect(controller, [&controller](float value) { controller.OnValueChanged(value); });
    return {slider, controller};
}

ScrollView& AddScrollList(Object& parent, std::string name, const Place& place, const ScrollListOptions& options) {
    Object& frame =
        options.hasInset ? AddInset(parent, std::move(name), place) : AddGroup(parent, std::move(name), place);
    // Within an inset the view stays 6 clear of the rim, so that scrolled items do not pass over
    // it.
    auto& view = AddGroup(frame, "View", Place::Inside(options.hasInset ? 6 : 0)).Add<ScrollView>(options.axis);

    const bool isRow = options.axis == ScrollView::Axis::Horizontal;
    // A horizontal list is one row, and `columns` is ignored.
    auto& layout = view.content->Add<Layout>(isRow ? Layout::ROW : options.columns, Vec2(options.spacing));
    layout.padding = Vec2(options.padding);
    // Lets the content grow with what is added to it, so that there is something to scroll.
    layout.fitsContent = true;
    if (options.hasArrows) AddArrows(frame, view);
    return view;
}

TextField& AddTextField(Object& parent, std::string name, const Place& place, const TextFieldOptions& options) {
    Object& frame = AddPicture(parent, std::move(name), place.OrSized(FIELD_SIZE), "ui/field").Owner();
    Object& window = AddGroup(frame, "Window", Place::Inside(26, 18, 26, 12));
    // Text longer than the field is cut off at the window's edge instead of running over the
    // frame. The natural 640 × 96 leaves a window of 588 × 66.
    window.clipsChildren = true;

    // The placeholder and the typed text are made alike except for the colour, so typing begins
    // exactly where the placeholder stood.
    const auto addLine = [&](std::string lineName, const Words& words, Color color) -> Label& {
        Label& line =
            AddText(window, std::move(lineName), Place::Inside(4, 0, 4, 0), words, BODY.Left().Colored(color));
        line.wrap = options.isMultiline;
        // Several lines fill the field from the top; a single line keeps the label's own vertical
        // alignment.
        if (options.isMultiline) line.verticalAlign = VerticalAlign::Top;
        return line;
    };
    auto& field = frame.Add<TextField>();
    field.maxLength = options.maxLength;
    field.placeholder = addLine("Placeholder", options.placeholder, Palette::FADED).Owner();
    field.label = addLine("Text", {}, Palette::INK);
    return field;
}

}  // namespace sizzlyn::Kit
