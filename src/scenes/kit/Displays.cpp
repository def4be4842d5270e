/*
 * Builds the parts that show a value: bars, counters, badges, stickers, tiles and the waiting
 * spinner. Most take the size of their icon and text from the height of the finished object, so
 * they keep their proportions in any place. The values are set once; to change them later, a
 * screen uses the parts that are returned. Only a counter can be tapped, and only if it is given
 * an action.
 */
#include "scenes/kit/Displays.h"

#include <algorithm>
#include <utility>

#include "foundation/data/content/RewardItem.h"
#include "foundation/ui/Icons.h"
#include "scenes/kit/Buttons.h"

namespace sizzlyn::Kit {
namespace {

constexpr Vec2 BAR_SIZE{480, 52};
constexpr Vec2 COUNTER_SIZE{300, 84};
constexpr Vec2 BADGE_SIZE{60, 60};
constexpr Vec2 STICKER_SIZE{160, 160};
constexpr Vec2 TILE_SIZE{180, 180};
constexpr float PLUS_SIZE = 76;

TextStyle AtLeastLegible(const TextStyle& style, float size) {
    return style.Sized(std::max(size, MIN_TEXT_SIZE));
}

// Gold and rubies show the bare number. Unlimited energy is counted in minutes and any other item
// in pieces, so 30 goes into the text of "common_minutes" or "common_times".
Words AmountOf(int itemId, int amount) {
    if (itemId == RewardItem::GOLD || itemId == RewardItem::RUBY) return amount;
    return Key(itemId == RewardItem::UNLIMITED_ENERGY ? "common_minutes" : "common_times", amount);
}

}  // namespace

BarParts AddBar(Object& parent, std::string name, const Place& place, const BarOptions& options) {
    Object& track = AddPicture(parent, std::move(name), place.OrSized(BAR_SIZE), "ui/bar_track").Owner();
    const float height = SizeOf(track).y;

    Image& fill = AddPicture(track, "Fill", Place::Inside(7), SkinArt("ui/bar", options.skin));
    fill.fillAmount = options.fill;
    // The place has no size, so the text is centred on the bar as one line and is not shrunk to
    // fit. At a height of 52 it is 30.16.
    Label& label = AddText(track, "Text", {0, 2}, options.text, AtLeastLegible(OUTLINED, height * 0.58f));
    // Larger than the bar on purpose of the layout: at a height of 52 it is 83.2 across, and being
    // centred 6 from the left end it sticks out by 35.6 there.
    Image& icon = AddPicture(track, "Icon", {Anchors::LEFT, 6, 2, height * 1.6f, height * 1.6f}, options.icon);
    return {track, fill, label, icon};
}

IconTextParts AddCounter(Object& parent, std::string name, const Place& place, const CounterOptions& options) {
    Object& pill = AddPicture(parent, std::move(name), place.OrSized(COUNTER_SIZE), "ui/pill").Owner();
    const float height = SizeOf(pill).y;
    // The action alone decides whether there is a plus, less room for the text and a tap.
    const bool hasPlus = static_cast<bool>(options.onClick.run);

    Image& icon =
        AddPicture(pill, "Icon", {Anchors::LEFT, height * 0.4f, 3, height * 1.15f, height * 1.15f}, options.icon);
    // At 300 × 84 the icon ends at about 82 and the text begins at 84. On the right 76 is kept for
    // the plus, or 28 for the round end, which leaves the text 140 or 188.
    const Place box = Place::Inside(height, 4, hasPlus ? PLUS_SIZE : height / 3, 10);
    Label& label = AddText(pill, "Text", box, options.text, AtLeastLegible(HEADING, height * 0.48f));
    label.wrap = false;
    if (hasPlus) {
        Object& plus =
            AddPicture(pill, "Plus", {Anchors::RIGHT, -PLUS_SIZE / 2 + 2, 1, PLUS_SIZE, PLUS_SIZE}, "ui/round_green")
                .Owner();
        AddPicture(plus, "Icon", {0, 3, 46, 46}, "icons/plus");
        // The whole pill takes the tap; the plus is only a picture on it.
        MakeTappable(pill, options.onClick);
    }
    return {pill, icon, label};
}

IconTextParts AddBadge(Object& parent, std::string name, const Place& place, const Words& text) {
    Image& dot = AddPicture(parent, std::move(name), place.OrSized(BADGE_SIZE), "ui/badge");
    Animate(dot.Owner(), Motion::PULSE);
    // The dot is returned as the icon too, since a badge has no other picture. A sticker does the
    // same with its burst.
    return {dot.Owner(), dot, AddText(dot.Owner(), "Text", {0, 1}, text, SMALL.Colored(Palette::WHITE))};
}

IconTextParts AddSticker(Object& parent, std::string name, const Place& place, const Words& text) {
    Image& burst = AddPicture(parent, std::move(name), place.OrSized(STICKER_SIZE), "ui/tag");
    // Tilts the text as well, because it is a child of the burst.
    burst.Owner().rotation = 12;
    return {burst.Owner(), burst, AddText(burst.Owner(), "Text", Place::Inside(20), text, OUTLINED)};
}

IconTextParts AddTile(Object& parent, std::string name, const Place& place, std::string_view icon,
                      const Words& caption) {
    Object& tile = AddPicture(parent, std::move(name), place.OrSized(TILE_SIZE), "ui/tile").Owner();
    const Vec2 size = SizeOf(tile);
    // On a tile of 180 the icon is 111.6 across and raised by 22.5, so its foot is 56.7 above the
    // lower edge. The caption's box reaches up to 72.9 and overlaps it, so the caption is outlined
    // and added after the icon.
    Image& picture = AddPicture(tile, "Icon", {size * Vec2(0, 0.125f), size * 0.62f}, icon);
    const Place box{Anchors::BOTTOM, 0, size.y * 0.225f, size.x * 0.9f, size.y * 0.36f};
    Label& label = AddText(tile, "Amount", box, caption, AtLeastLegible(OUTLINED, size.y * 0.2f));
    label.wrap = false;
    return {tile, picture, label};
}

// Picks the icon and the wording by the item and leaves the layout to AddTile.
IconTextParts AddRewardTile(Object& parent, std::string name, const Place& place, int itemId, int amount) {
    return AddTile(parent, std::move(name), place, Icons::OfItem(itemId), AmountOf(itemId, amount));
}

// Turns from the moment it is added, so whoever waits has to hide or remove the returned object
// when done.
Object& AddSpinner(Object& parent, const Place& place) {
    Object& spinner = AddPicture(parent, "Spinner", place, "ui/spinner").Owner();
    Animate(spinner, Motion::SPIN);
    return spinner;
}

}  // namespace sizzlyn::Kit
