/*
 * Builds a restaurant's machine and ingredient upgrade tabs from its KitchenPlan, and a popup that
 * advises upgrading. Each tab function collects ids from the plan and hands them to AddUpgrades,
 * which makes the screen, a scroll list with one tile per id, and a detail card. The widgets are
 * stored in the controllers' fields, and the texts and pictures that depend on the chosen item
 * start empty. Order matters: a tab adds its stat rows after AddUpgrades returns, because they
 * hang on a column that the detail card brings with it.
 */
#include "scenes/menu/UpgradeScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/widgets/Layout.h"
#include "menus/upgrades/IngredientUpgradeController.h"
#include "menus/upgrades/MachineUpgradeController.h"
#include "menus/upgrades/UpgradeHelperController.h"
#include "scenes/kit/Kit.h"
#include "scenes/kitchens/KitchenArt.h"
#include "scenes/kitchens/KitchenPlan.h"
#include "scenes/menu/LevelWidgets.h"
#include "scenes/tutorials/MenuTutorials.h"

namespace sizzlyn {
namespace {

using namespace Kit;

constexpr Color BETTER = Palette::GREEN;

/// The fewer the tiles, the larger they are.
struct Grid {
    int columns;
    Vec2 tile;

    // Both widths fill the same row at the list's spacing of 14: 2 * 340 + 14 and 3 * 222 + 2 * 14
    // are each 694. Five or six tiles keep the height of 322, and from seven on it drops to 210,
    // which also costs the tiles their names.
    static Grid For(std::size_t count) {
        if (count <= 4) return {2, {340, 322}};
        return {3, {222, count <= 6 ? 322 : 210}};
    }
};

// The tap handler is a template argument, so one builder serves machines and ingredients alike.
// Tile must offer the fields filled in here, and the id must be one that the plan can turn into a
// key, a name and icons.
template <class Tile, auto OnTap>
Tile& AddUpgradeTile(UpgradeScreen& screen, Vec2 size, const KitchenPlan& plan, int id) {
    Object& face = AddCard(*screen.list->content, std::string(plan.KeyOf(id)), {Vec2(0), size});
    auto& tile = face.Add<Tile>();
    MakeTappable(face, Call<OnTap>(tile));
    tile.id = id;
    tile.screen = screen;
    tile.nameKey = plan.NameKey(id);
    // Levels count from 1 but the array from 0, so the icon of level 1 goes to sprites[0].
    for (int level = 1; level <= MAX_UPGRADE_LEVEL; ++level) tile.sprites[level - 1] = KitchenArt(plan).Icon(id, level);
    tile.openBoxEffectPrefab = AddPuff;

    tile.focusFrame = AddCard(face, "Focus", Anchors::FILL, "ui/card_gold");
    tile.focusFrame->SetActive(false);

    // Tiles of 322 have room for a name and those of 210 do not. With a name, the picture's bottom
    // margin grows from 70 to 140 to keep clear of the text.
    const bool hasName = size.y > 300;
    Object& contents = AddGroup(face, "Contents", Anchors::FILL);
    // Picture, name and stars share this group, so the tile can hide or pop them in as one, apart
    // from the crate and the focus frame.
    tile.contents = contents;
    Animate(contents, Motion::POP_IN);
    tile.image = AddPicture(contents, "Picture", Place::Inside(24, 30, 24, hasName ? 140 : 70), {});
    if (hasName)
        AddText(contents, "Name", {Anchors::BOTTOM, 0, 104, size.x - 28, 72}, std::string_view(tile.nameKey),
                BODY.Sized(28));
    for (int level = 0; level < MAX_UPGRADE_LEVEL; ++level) {
        // Here level counts from 0, so the stars stand at -46, 0, 46 and so on. The row is centred
        // for three levels; another maximum would need a different offset.
        const Place pip(Anchors::BOTTOM, (level - 1) * 46, 46, 46, 46);
        AddPicture(contents, "Empty", pip, "icons/star_empty");
        // The full star covers an empty one at the same place, and the tile keeps just the full
        // one. Hiding it uncovers the empty star.
        tile.levels[level] = AddPicture(contents, "Star", pip, "icons/star").Owner();
    }

    tile.mysteryBox = AddGroup(face, "Crate", {0, -62}).Add<Skeleton>("menu/crate");
    tile.recommendTag =
        AddBadge(face, "Recommended", {Anchors::TOP_RIGHT, -66, -18, 132, 54}, "booster_recommended").object;
    Animate(*tile.recommendTag, Motion::PULSE);
    return tile;
}

void AddPreview(UpgradeScreen& screen, Object& details) {
    Object& row = AddRow(AddCard(details, "Preview", {0, 140, 640, 260}, "ui/card_blue"), "Row", Anchors::FILL, 0);
    screen.currentImage = AddPicture(row, "Current", {0, 0, 220, 190}, {});

    Object& next = AddGroup(row, "Next", {0, 0, 370, 220});
    // Rays, arrow and picture hang under one object so that the look of the next level can be
    // switched off as a whole.
    screen.nextLook = next;
    AddRays(next, {55, 4, 236, 236}, Palette::WHITE);
    AddPicture(next, "Arrow", {-130, 0, 70, 70}, "menu/arrow");
    screen.nextImage = AddPicture(next, "Picture", {50, 4, 250, 200}, {});
}

// Adds one row to the "Stats" column and returns handles to its parts, with both figures blank.
// The column is looked up by name and used without a check, so AddDetails must have run first. The
// arrow and the new figure share upgradedBlock and so can vanish together.
UpgradeStat AddStat(Object& details, std::string name, std::string_view icon, const Words& caption) {
    Object& row = AddInset(*details.FindChild("Stats"), std::move(name), {0, 0, 640, 88});
    AddPicture(row, "Icon", {Anchors::LEFT, 52, 0, 64, 64}, icon);
    AddText(row, "Caption", {-96, 0, 256, 78}, caption, BODY.Sized(32).Left());

    Object& figures = AddRow(row, "Figures", {176, 0, 270, 70}, 0);
    Label& current = AddText(figures, "Current", {0, 0, 108, 64}, Plain(""), HEADING.Sized(42));
    Object& next = AddGroup(figures, "Next", {0, 0, 156, 64});
    AddPicture(next, "Arrow", {-56, 0, 40, 40}, "menu/arrow");
    return {.row = row,
            .current = current,
            .upgradedBlock = next,
            .upgraded = AddText(next, "Value", {24, 0, 108, 64}, Plain(""), HEADING.Sized(42)),
            .gain = BETTER};
}

void AddDetails(UpgradeScreen& screen) {
    // Cost and Maxed both take PLAY_PLACE on this card, and inside the button the paid and free
    // looks overlap as well. Each pair is meant to be shown one at a time.
    Object& card = AddCard(screen.Owner(), "Card", LevelWidgets::CARD_PLACE);
    Object& details = AddGroup(card, "Details", Anchors::FILL);
    screen.detailPanel = details;
    Animate(details, Motion::FADE_IN);
    screen.nameText = AddText(details, "Name", {0, 310, 630, 68}, Plain(""), HEADING);
    AddPreview(screen, details);
    // Starts empty and is filled by AddStat, which relies on this name. Its height of 190 holds
    // two rows of 88 with the gap of 10, 186 in all; a third row would not fit.
    AddColumn(details, "Stats", {0, -94, 640, 190}, 10);

    screen.costPanel = AddGroup(card, "Cost", LevelWidgets::PLAY_PLACE);
    Object& button = *AddButton(*screen.costPanel, "Upgrade", {0, 0, 540, 116},
                                {.onClick = Call<&UpgradeScreen::OnClickUpgrade>(screen), .sound = {}})
                          .object;
    screen.upgradeBtn = button;
    Object& paid = AddGroup(button, "Paid", Anchors::FILL);
    screen.paidLook = paid;
    AddText(paid, "Text", {-108, 6, 270, 90}, "upgrades_upgrade", OUTLINED.Sized(46));
    AddPicture(paid, "Coin", {72, 6, 68, 68}, "icons/coin");
    screen.upgradePriceText = AddText(paid, "Price", {180, 6, 140, 80}, Plain(""), PRIZE.Sized(46).Left());
    screen.freeLook = AddText(button, "Free", {0, 6, 480, 90}, "upgrades_free", OUTLINED.Sized(46)).Owner();

    screen.maxedNotice = AddGroup(card, "Maxed", LevelWidgets::PLAY_PLACE);
    AddRibbon(*screen.maxedNotice, "Ribbon", {0, 4, 620, 0}, "upgrades_maxed", Skin::Gold);
    screen.tapParticle = AddSparkleBurst;
    screen.upgradeEffect = AddSparkleBurst;
}

// The shared body of both tabs. The buttons keep the order of the ids, and the number of ids picks
// the grid, so ids must be complete before the call.
template <class Screen, class Tile, auto OnTap>
Screen& AddUpgrades(Object& parent, std::string name, const KitchenPlan& plan, const std::vector<int>& ids) {
    auto& screen = AddGroup(parent, std::move(name), Anchors::FILL).Add<Screen>();
    Animate(screen.Owner(), Motion::FADE_IN);

    const Grid grid = Grid::For(ids.size());
    screen.list = AddScrollList(screen.Owner(), "Tiles", LevelWidgets::LIST_PLACE,
                                {.columns = grid.columns, .spacing = 14, .padding = 17});
    for (const int id : ids) screen.buttons.emplace_back(AddUpgradeTile<Tile, OnTap>(screen, grid.tile, plan, id));
    // Runs once after the loop, when the list holds its full set of tiles. The word template is
    // needed because the type of screen depends on a template parameter.
    screen.list->content->template Get<Layout>()->Arrange();
    AddDetails(screen);
    return screen;
}

Object& AddHiddenHand(Object& parent) {
    Object& hand = AddHand(parent);
    hand.SetActive(false);
    return hand;
}

}  // namespace

MachineUpgradeController& AddMachineUpgrades(Object& parent, const KitchenPlan& plan) {
    std::vector<int> ids;
    // Stations that cannot be upgraded get no tile and do not count towards the grid size either.
    for (const StationPlan& station : plan.stations)
        if (station.IsUpgradable()) ids.push_back(station.id);

    auto& screen = AddUpgrades<MachineUpgradeController, MachineBtnController, &MachineBtnController::OnSelectMachine>(
        parent, "Machines", plan, ids);
    screen.machineCount = AddStat(*screen.detailPanel, "Count", "icons/dish", "upgrades_count");
    screen.cookDuration = AddStat(*screen.detailPanel, "CookTime", "icons/clock", "upgrades_cook_time");
    // One hand belongs to the screen and the other to the upgrade button. Both exist before the
    // tutorials are attached, which happens in the first chapter alone.
    screen.machineHelpingHand = AddHiddenHand(screen.Owner());
    screen.upgradeHelpingHand = AddHiddenHand(*screen.upgradeBtn);
    if (plan.chapter == 1) AttachTutorials(screen);
    return screen;
}

IngredientUpgradeController& AddIngredientUpgrades(Object& parent, const KitchenPlan& plan) {
    std::vector<int> ids;
    ids.reserve(plan.ingredients.size());
    // Unlike the stations, ingredients are not filtered: each one in the plan gets a tile.
    for (const IngredientPlan& ingredient : plan.ingredients) ids.push_back(ingredient.id);

    auto& screen =
        AddUpgrades<IngredientUpgradeController, IngredientBtnController, &IngredientBtnController::OnSelectIngredient>(
            parent, "Ingredients", plan, ids);
    screen.goldValue = AddStat(*screen.detailPanel, "Value", "icons/coin", "upgrades_value");
    // The hint takes the place in the column where the machines have their second stat.
    AddText(*screen.detailPanel->FindChild("Stats"), "Hint", {0, 0, 620, 80}, "upgrades_value_hint", SMALL);
    return screen;
}

// Both buttons report to the same controller, which decides between going on to play and going to
// the upgrades.
UpgradeHelperController& AddUpgradeAdvice(Object& parent) {
    auto& advice = AddPopup<UpgradeHelperController>(parent, "UpgradeAdvice");
    Object& panel =
        AddPanel(advice.Owner(), {.title = "upgrades_advice_title", .size = {1120, 660}, .ribbon = Skin::Green});
    AddChef(panel, {-340, -25, 350, 485}, Chef::POINT);
    AddText(AddInset(panel, "Well", {165, 70, 650, 270}), "Message", Place::Inside(30), "upgrades_advice",
            HEADING.Sized(42));
    AddButton(panel, "Continue", {-4, -175, 310, 120},
              {.text = "levels_play",
               .skin = Skin::Blue,
               .onClick = Call<&UpgradeHelperController::OnClickContinue>(advice)});
    AddButton(panel, "Upgrade", {334, -175, 310, 120},
              {.text = "upgrades_upgrade", .onClick = Call<&UpgradeHelperController::OnClickUpgrade>(advice)});
    return advice;
}

}  // namespace sizzlyn
