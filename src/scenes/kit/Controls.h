#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "foundation/ui/utilities/SliderController.h"
#include "scenes/kit/Basics.h"

/// What the player chooses, drags and types with. Hear one through
/// `control.onValueChanged.Bind<&Panel::OnChange>(panel)`.
namespace sizzlyn::Kit {

struct Tab {
    std::string name;
    Words text;
    std::string_view icon;
    Action onSelect;
};

/// A row of tabs that share the place's width, the first one chosen. Code chooses another with `SetOn(true)`.
std::vector<Ref<Toggle>> AddTabs(Object& parent, std::string name, const Place& place, const std::vector<Tab>& tabs);

/// An on-off switch that changes over at a tap.
Toggle& AddToggle(Object& parent, std::string name, const Place& place, bool isOn = false);

/// A box with a tick. Its text, if any, fills the rest of the place, and takes taps too.
Toggle& AddCheckbox(Object& parent, std::string name, const Place& place, const Words& text = {});

/// From 0 to 1; naturally 480 long.
Slider& AddSlider(Object& parent, std::string name, const Place& place);

struct SwitchSliderParts {
    Ref<Slider> slider;
    Ref<SliderController> controller;
};

/// Looks like a toggle, but is a slider with the values 0 and 1. It starts at 0.
SwitchSliderParts AddSwitchSlider(Object& parent, std::string name, const Place& place);

struct ScrollListOptions {
    ScrollView::Axis axis = ScrollView::Axis::Vertical;
    /// Of a vertical list.
    int columns = 1;
    float spacing = 16;
    float padding = 20;
    bool hasInset = true;
    /// Buttons at the ends of a horizontal list.
    bool hasArrows = false;
};

/// Whatever is added to the view's `content` is arranged by its size.
ScrollView& AddScrollList(Object& parent, std::string name, const Place& place, const ScrollListOptions& options = {});

struct TextFieldOptions {
    Words placeholder;
    std::size_t maxLength = 200;
    bool isMultiline = false;
};

/// Naturally 640 × 96.
TextField& AddTextField(Object& parent, std::string name, const Place& place, const TextFieldOptions& options = {});

}  // namespace sizzlyn::Kit
