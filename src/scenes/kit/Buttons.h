#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/ui/Button.h"
#include "foundation/ui/Sounds.h"
#include "scenes/kit/Basics.h"

/// Buttons. Each shrinks under the finger, sounds when clicked, and takes taps on at least 90 pixels a side.
namespace sizzlyn::Kit {

struct ButtonOptions {
    Words text;
    /// Left of the text, or alone. A price is `{.text = 30, .icon = "icons/ruby"}`.
    std::string_view icon;
    Skin skin = Skin::Green;
    Action onClick;
    /// Empty where the action plays a sound of its own.
    std::string_view sound = Sounds::CLICK;
};

/// `label` and `icon` are empty on a button without them.
struct ButtonParts {
    Ref<Object> object;
    Ref<Button> button;
    Ref<Image> face;
    Ref<Label> label;
    Ref<Image> icon;
};

/// Naturally 320 × 120.
ButtonParts AddButton(Object& parent, std::string name, const Place& place, const ButtonOptions& options);

/// A disc with an icon, naturally 120 across. Its text, if any, goes over the lower edge.
ButtonParts AddRoundButton(Object& parent, std::string name, const Place& place, const ButtonOptions& options);

/// Wide enough for a caption in every language and for the longest countdown of an offer.
inline constexpr Vec2 CAPTION_PLATE_SIZE{200, 46};

/// One line of text on a dark plate, across the lower edge of a button.
Label& AddCaptionPlate(Object& button, const Words& words);

ButtonParts AddCloseButton(Object& parent, const Place& place, Action onClick);

/// Makes a button of anything that has a size, such as a card or a picture.
Button& MakeTappable(Object& object, Action onClick, std::string_view sound = Sounds::CLICK);

/// Takes a tap anywhere on `parent`, unseen and without moving.
Button& AddTapCatcher(Object& parent, Action onClick);

}  // namespace sizzlyn::Kit
