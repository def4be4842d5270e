/*
 * Builds the pieces of the level list and the level card, and connects the card's labels, icons
 * and buttons to `LevelCard`. Positions are measured from the centre of the parent, and rows of
 * stars work out their own spacing, so the same helper serves buttons and win markers. Texts start
 * empty, for the controllers to fill.
 */
#include "scenes/menu/LevelWidgets.h"

#include <utility>

#include "engine/animation/Skeleton.h"
#include "progression/levels/LevelCard.h"
#include "progression/levels/LevelListScroll.h"
#include "progression/levels/SubLevelBtnController.h"
#include "scenes/kit/Kit.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr int WINS = 3;

SubLevelBtnController& AddWinMarker(Object& card, int win) {
    // Wins 1, 2 and 3 stand at x -190, 0 and 190.
    Object& spot = AddGroup(card, "Win" + std::to_string(win), {(win - 2) * 190, 226});
    auto& marker = spot.Add<SubLevelBtnController>();
    marker.levelBtnSprites = {LevelWidgets::CAKES[2], LevelWidgets::CAKES[0]};
    marker.level = AddPicture(spot, "Cake", {0, 4, 108, 108}, marker.levelBtnSprites[0]);

    const Place row(0, -44, 0, 42);
    // A marker has as many stars as its number, so the second win shows two. The full row lies
    // exactly over the empty one, which appears when the full one is hidden.
    LevelWidgets::AddStars(spot, "Empty", row, 0, win);
    marker.stars = LevelWidgets::AddStars(spot, "Stars", row, win, win);
    marker.key = AddPicture(spot, "Key", {56, 18, 62, 62}, "icons/key").Owner();
    // Comes last, when the pictures, stars and key it may touch have been set.
    marker.Init(false, false);
    return marker;
}

IconTextParts AddGoal(Object& row, std::string name) {
    Object& pill = AddPicture(row, std::move(name), {0, 0, 216, 76}, "ui/pill").Owner();
    return {pill, AddPicture(pill, "Icon", {Anchors::LEFT, 30, 3, 84, 84}, {}),
            AddText(pill, "Amount", Place::Inside(74, 4, 16, 10), Plain(""), HEADING.Sized(42))};
}

void AddGoals(LevelCard& card) {
    Object& well = AddInset(card.Owner(), "Goals", LevelWidgets::GOALS_PLACE);
    // Just the well, so the goals can be hidden while the title and the win markers stay.
    card.detailLevel = well;

    Object& row = AddRow(well, "Row", {6, 44, 620, 84}, 30);
    const IconTextParts objective = AddGoal(row, "Objective");
    card.objectiveIcon = objective.icon;
    card.objectiveText = objective.label;
    const IconTextParts limit = AddGoal(row, "Limit");
    card.limitIcon = limit.icon;
    card.limitText = limit.label;
    // The group takes the place in the row, which leaves the icon free to sit slightly off its
    // centre.
    card.conditionIcon = AddPicture(AddGroup(row, "Condition", {0, 0, 84, 84}), "Icon", {-6, 3, 88, 88}, {});

    card.descriptionText = AddText(well, "Description", {0, -45, 610, 88}, Plain(""), BODY.Sized(30));
}

}  // namespace

LevelListScroll& LevelWidgets::AddLevelList(Object& parent) {
    // No spacing, because a shelf is itself `ROW_PITCH` high; rows then repeat at exactly that
    // distance.
    ScrollView& view =
        AddScrollList(parent, "Levels", LIST_PLACE, {.spacing = 0, .padding = LevelListScroll::TOP_MARGIN});
    auto& scroll = view.Owner().Add<LevelListScroll>();
    scroll.view = view;
    return scroll;
}

Object& LevelWidgets::AddShelf(Object& list) {
    Object& shelf = AddGroup(list, "Shelf", {0, 0, 700, LevelListScroll::ROW_PITCH});
    AddPicture(shelf, "Board", {0, -82, 700, 60}, "menu/shelf");
    return shelf;
}

Place LevelWidgets::ShelfSlot(int slot) {
    // Slots 0, 1 and 2 give x -226, 0 and 226. The outer ones end at 326, within the board's half
    // width of 350.
    return {(slot - 1) * 226, 8, 200, 200};
}

Object& LevelWidgets::AddStars(Object& parent, std::string name, const Place& place, int won, int of) {
    const float size = place.size.y;
    Object& row = AddGroup(parent, std::move(name), place);
    for (int star = 0; star < of; ++star) {
        // Centres the row on its origin. Three stars of size 42 stand at -38.64, 0 and 38.64, and
        // two at -19.32 and 19.32. The division has to be in floats, or an even number of stars
        // would sit off centre.
        const float x = (static_cast<float>(star) - static_cast<float>(of - 1) / 2) * size * 0.92f;
        AddPicture(row, "Star", {x, 0, size, size}, star < won ? "icons/star" : "icons/star_empty");
    }
    return row;
}

Skeleton& LevelWidgets::AddKey(Object& parent, const Place& place) {
    Object& key = AddGroup(parent, "Key", place);
    key.zoom = 0.56f;
    return key.Add<Skeleton>("menu/key", "idle");
}

LevelCard& LevelWidgets::AddLevelCard(Object& parent, Action onPlay) {
    Object& face = AddCard(parent, "Card", CARD_PLACE);
    auto& card = face.Add<LevelCard>();
    card.titleText = AddText(face, "Title", {0, 311, 270, 62}, Plain(""), HEADING);
    // Added in order, so the marker of win 1 has index 0.
    for (int win = 1; win <= WINS; ++win) card.subLevelBtns.emplace_back(AddWinMarker(face, win));
    // Halfway between neighbouring markers.
    for (const int x : {-95, 95}) AddPicture(face, "Step", {x, 216, 44, 20}, "menu/dots");
    AddGoals(card);

    card.playBtn = AddButton(face, "Play", PLAY_PLACE,
                             {.text = "levels_play", .icon = "icons/energy", .onClick = std::move(onPlay)})
                       .object;
    return card;
}

}  // namespace sizzlyn
