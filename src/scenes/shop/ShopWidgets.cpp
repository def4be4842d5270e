/*
 * Builds the small pieces of the shop's screens out of kit parts: price tags, discount marks,
 * tiles of a pack's contents, pile cards and offer buttons. Each function hangs its objects under
 * the parent it is given and returns what a caller may still need, while controllers are left to
 * the caller. Sizes follow from the place passed in, and some functions fall back on a natural
 * size through `OrSized`.
 */
#include "scenes/shop/ShopWidgets.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/content/ItemsData.h"
#include "shop/PurchaseProp.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr float LARGEST_TILE = 190;
constexpr float TILE_GAP = 10;
/// Prices stand this much below a round number.
constexpr float CENT = 0.01f;

Words Price(float price) {
    return Key("shop_price", price);
}

// Side of a square tile when `count` tiles stand in `rows` rows, limited by width, height and
// LARGEST_TILE. The tiles per row are rounded up. In 290 by 96, eight tiles in one row get 27.5,
// in two rows of four min(65, 43) = 43, in three rows about 25.
float TileSide(Vec2 area, int count, int rows) {
    const Vec2 cells((count + rows - 1) / rows, rows);
    const Vec2 side = (area - TILE_GAP * (cells - 1.0f)) / cells;
    return std::min({side.x, side.y, LARGEST_TILE});
}

}  // namespace

PurchaseProp& AddPurchaseProp(Object& parent) {
    Object& prop = AddPicture(parent, "Prop", {0, 0, 90, 90}, {}).Owner();
    prop.layer = Layer::EFFECT;
    return prop.Add<PurchaseProp>();
}

ButtonParts AddPriceButton(Object& parent, const Place& place, float price, Action onClick) {
    return AddButton(parent, "Buy", place, {.text = Price(price), .onClick = std::move(onClick)});
}

ButtonParts AddWatchButton(Object& parent, const Place& place, Action onClick) {
    return AddButton(
        parent, "Watch", place,
        {.text = "shop_watch_video", .icon = "icons/video", .skin = Skin::Blue, .onClick = std::move(onClick)});
}

Label& AddOldPrice(Object& parent, const Place& place, float price, int percentOff) {
    // Works on the round price and takes the cent off again at the end: 2.99 at 50 percent off
    // gives 3.00 * 100 / 50 - 0.01 = 5.99. `percentOff` must stay below 100, or the division is by
    // zero.
    const float oldPrice = (price + CENT) * 100 / static_cast<float>(100 - percentOff) - CENT;
    Label& label = AddText(parent, "OldPrice", place.OrSized({220, 64}), Price(oldPrice),
                           HEADING.Sized(44).Colored(Palette::COCOA));
    AddPicture(label.Owner(), "Strike", {}, "shop/strike");
    return label;
}

Label& AddDiscountSticker(Object& parent, const Place& place, int percentOff) {
    const IconTextParts sticker =
        AddSticker(parent, "Discount", place.OrSized({190, 190}), Key("sale_percent_off", percentOff));
    Animate(*sticker.object, Motion::PULSE);
    return *sticker.label;
}

void AddContents(Object& parent, const Place& place, const PackContents& contents) {
    Object& group = AddColumn(parent, "Contents", place, TILE_GAP);
    const std::vector<Items> lines = contents.Lines();
    const int count = static_cast<int>(lines.size());
    // With no lines TileSide would divide by zero tiles per row, so the column stays empty.
    if (count == 0) return;

    const Vec2 area = SizeOf(group);
    // Adds rows while that makes the tiles larger. A tie ends the search, so tiles already at
    // LARGEST_TILE keep the fewest rows.
    int rows = 1;
    while (TileSide(area, count, rows + 1) > TileSide(area, count, rows)) ++rows;
    const float side = TileSide(area, count, rows);
    const int perRow = (count + rows - 1) / rows;

    Object* row = nullptr;
    for (int i = 0; i < count; ++i) {
        // Since 0 % perRow is 0, the first tile opens a row and `row` is set before its first use.
        // Seven tiles in two rows go four and three.
        if (i % perRow == 0) row = &AddRow(group, fmt::format("Row{}", i / perRow), {0, 0, area.x, side}, TILE_GAP);
        AddRewardTile(*row, fmt::format("Item{}", lines[i].itemId), {0, 0, side, side}, lines[i].itemId,
                      lines[i].itemQuantity);
    }
}

Object& AddPileCard(Object& parent, std::string name, Vec2 size, std::string_view art, const Words& amount,
                    std::string_view card) {
    Object& pile = AddCard(parent, std::move(name), {Vec2(0), size}, card);
    const Place spot{0, 70, size.x - 30, size.x - 30};
    AddRays(pile, spot, Palette::WHITE);
    AddPicture(pile, "Pile", spot, art);
    AddText(pile, "Amount", {Anchors::BOTTOM, 0, 178, size.x - 30, 84}, amount, TITLE.Sized(64));
    return pile;
}

std::string_view RubyPileArt(int index) {
    constexpr std::array<std::string_view, 6> PILES{"icons/ruby_pile_1", "icons/ruby_pile_2", "icons/ruby_pile_3",
                                                    "shop/ruby_bowl",    "shop/ruby_chest",   "shop/ruby_cart"};
    // `at` throws for an index outside 0 to 5, so a seventh pack needs a picture here first.
    return PILES.at(index);
}

OfferButtonParts AddOfferButton(Object& parent, std::string name, const Place& place, const ButtonOptions& options) {
    Object& button = AddGroup(parent, std::move(name), place.OrSized({150, 150}));
    MakeTappable(button, options.onClick);
    AddPicture(button, "Disc", {0, 0, 150, 150}, SkinArt("ui/round", options.skin));
    Image& picture = AddPicture(button, "Picture", {0, 16, 138, 112}, options.icon);
    return {button, picture, AddCaptionPlate(button, options.text)};
}

}  // namespace sizzlyn
