/*
 * Builds text, round and close buttons on a common base: AddFace adds the picture and makes it
 * tappable, and the callers lay icon and text on it. Their sizes follow from the height that the
 * finished object has, read once while building. MakeTappable is also what gives cards, counters
 * and unseen tap areas their click and their sound.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>
#include <utility>

#include "foundation/ui/ButtonClickAudio.h"

namespace sizzlyn::Kit {
namespace {

constexpr Vec2 BUTTON_SIZE{320, 120};
constexpr Vec2 ROUND_SIZE{120, 120};
constexpr Vec2 CLOSE_SIZE{108, 108};

/// The face of a button is above its lip and shadow, so what is on it sits a little high.
constexpr float FACE_RISE = 8;
constexpr float SIDE_MARGIN = 24;

// As shares of the button's height.
constexpr float ICON_SIZE = 0.6f;
constexpr float TEXT_SIZE = 0.39f;
/// How far the text keeps from the margin, as a share of the icon.
constexpr float ICON_ROOM = 1.08f;

// Leaves `label` and `icon` empty, for the caller to fill in if the button has them.
ButtonParts AddFace(Object& parent, std::string name, const Place& place, std::string_view art, Action onClick,
                    std::string_view sound) {
    Image& face = AddPicture(parent, std::move(name), place, art);
    return {.object = face.Owner(), .button = MakeTappable(face.Owner(), std::move(onClick), sound), .face = face};
}

}  // namespace

ButtonParts AddButton(Object& parent, std::string name, const Place& place, const ButtonOptions& options) {
    ButtonParts parts = AddFace(parent, std::move(name), place.OrSized(BUTTON_SIZE), SkinArt("ui/button", options.skin),
                                options.onClick, options.sound);
    // Read from the object and not from `place`, which may have no size or may stretch with the
    // parent. A height of 120 gives an icon of 72 and text of 46.8.
    const float height = SizeOf(*parts.object).y;
    const float iconSize = options.icon.empty() ? 0 : height * ICON_SIZE;

    if (iconSize > 0) {
        // Beside a text, an icon of 72 is centred 24 + 36 = 60 from the left end; alone it goes to
        // the middle. Both are raised to the centre of the face.
        const Place spot =
            options.text ? Place(Anchors::LEFT, SIDE_MARGIN + iconSize / 2, FACE_RISE) : Place(0, FACE_RISE);
        parts.icon = AddPicture(*parts.object, "Icon", spot.OrSized(Vec2(iconSize)), options.icon);
    }
    if (options.text) {
        const TextStyle style = options.skin == Skin::Cream ? HEADING : OUTLINED;
        // With an icon of 72 the text begins at 24 + 77.76 = 101.76, just under 6 past the icon's
        // edge at 96. Without one it keeps 24 on both sides. The bottom margin is 16 more than the
        // top one, which raises the middle by FACE_RISE.
        const Place box = Place::Inside(SIDE_MARGIN + iconSize * ICON_ROOM, 4, SIDE_MARGIN, 4 + 2 * FACE_RISE);
        parts.label =
            AddText(*parts.object, "Text", box, options.text, style.Sized(std::max(height * TEXT_SIZE, MIN_TEXT_SIZE)));
    }
    return parts;
}

ButtonParts AddRoundButton(Object& parent, std::string name, const Place& place, const ButtonOptions& options) {
    ButtonParts parts = AddFace(parent, std::move(name), place.OrSized(ROUND_SIZE), SkinArt("ui/round", options.skin),
                                options.onClick, options.sound);
    const float height = SizeOf(*parts.object).y;
    // The rise shrinks and grows with the disc: 4 at the natural 120, 2 at 60.
    const float rise = FACE_RISE / 2 * height / ROUND_SIZE.y;
    // The icon is added without a check, unlike in AddButton, so `options.icon` has to be given.
    parts.icon = AddPicture(*parts.object, "Icon", {0, rise, height * ICON_SIZE, height * ICON_SIZE}, options.icon);
    if (options.text) parts.label = AddCaptionPlate(*parts.object, options.text);
    return parts;
}

Label& AddCaptionPlate(Object& button, const Words& words) {
    // The plate's centre is 10 above the button's lower edge, so of its height of 46 it has 33
    // over the button and 13 below it.
    Object& plate = AddPicture(button, "Plate", {Anchors::BOTTOM, 0, 10, CAPTION_PLATE_SIZE.x, CAPTION_PLATE_SIZE.y},
                               "ui/pill_dark")
                        .Owner();
    // Off the plate's round ends.
    constexpr float END = CAPTION_PLATE_SIZE.y / 3;
    Label& caption = AddText(plate, "Caption", Place::Inside(END, 0, END, 2), words, SMALL.Colored(Palette::WHITE));
    // Keeps the caption to one line, so a long one has to shrink instead of breaking.
    caption.wrap = false;
    return caption;
}

ButtonParts AddCloseButton(Object& parent, const Place& place, Action onClick) {
    return AddFace(parent, "Close", place.OrSized(CLOSE_SIZE), "ui/close", std::move(onClick), Sounds::CLOSE);
}

// Adds new components, so call it once for an object.
Button& MakeTappable(Object& object, Action onClick, std::string_view sound) {
    Button& button = object.Add<Button>(std::move(onClick));
    object.Add<ButtonClickAudio>().btnClickAudio = sound;
    return button;
}

Button& AddTapCatcher(Object& parent, Action onClick) {
    Object& catcher = AddGroup(parent, "TapCatcher", Anchors::FILL);
    Button& button = MakeTappable(catcher, std::move(onClick));
    // Relies on MakeTappable having added the sound component. Without this flag the whole area
    // would shrink under the finger.
    catcher.Get<ButtonClickAudio>()->isNotScale = true;
    return button;
}

}  // namespace sizzlyn::Kit
