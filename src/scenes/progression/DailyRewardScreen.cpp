/*
 * Prepares the daily login reward for the menu. AddDailyReward puts the calendar into the scene
 * and gives the menu entry a function that builds the panel, so no panel exists until that
 * function is called. The panel in turn gets one empty anchor per day and AddDayTile as the
 * factory for what stands on them.
 */
#include "scenes/progression/DailyRewardScreen.h"

#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuEntry.h"
#include "progression/daily/DailyBtnController.h"
#include "progression/daily/DailyRewardController.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScene.h"

namespace sizzlyn {

using namespace Kit;

namespace {

DailyBtnController& AddDayTile(Object& parent) {
    Object& tile = AddGroup(parent, "Tile", {0, 0, 280, 335});
    auto& day = tile.Add<DailyBtnController>();
    MakeTappable(tile, Call<&DailyBtnController::OnClick>(day));
    // The three cards are alternatives for one tile, picked by index; a tile starts with the
    // first.
    day.backgroundImages = {"ui/card", "ui/card_green", "ui/card_gold"};
    day.panelSprite = AddPicture(tile, "Card", Anchors::FILL, day.backgroundImages[0]);

    // Rays, twinkle and hand share a group, so marking a day or clearing the mark takes one
    // switch.
    day.highlightSprite = AddGroup(tile, "Highlight", Anchors::FILL);
    AddRays(*day.highlightSprite, {0, 0, 270, 270}, Palette::WHITE);
    AddTwinkle(*day.highlightSprite, {0, 0, 240, 240});
    AddHand(*day.highlightSprite, {Anchors::BOTTOM_RIGHT, -50, 90}).localPosition.z = -1;

    day.dayLabelText = AddText(tile, "Day", {Anchors::TOP, 0, -48, 240, 56}, Plain(""), HEADING.Sized(40));
    day.itemSprite = AddPicture(tile, "Item", Place::Inside(50, 86, 50, 86), {});
    day.quantityLabelText = AddText(tile, "Amount", {Anchors::BOTTOM, 0, 56, 240, 64}, Plain(""), TITLE.Sized(50));
    day.tickIconSprite = AddPicture(tile, "Tick", {0, -62, 130, 130}, "icons/tick").Owner();
    return day;
}

Object& AddDailyRewardPanel(Object& parent) {
    auto& daily = AddPopup<DailyRewardController>(parent, "DailyReward");
    Object& panel = AddPanel(daily.Owner(), {.title = "daily_reward_title",
                                             .size = {1400, 880},
                                             .ribbon = Skin::Purple,
                                             .onClose = Call<&DailyRewardController::OnHide>(daily)});
    AddGlow(panel, {-496, 170, 360, 360}, Palette::GOLD);
    AddChef(panel, {-496, 178, 260, 360}, Chef::SERVE);

    // Two rows of four places, of which the chef has the first and the large days have the last of each.
    constexpr float COLUMNS[] = {-496, -192, 112, 456};
    // The remainder picks the column. Days 1 to 3 take -192, 112 and 456 in the upper row, leaving
    // -496 to the chef. Day 4 gives 0 and opens the lower row at -496, and day 7 ends it at 456. A
    // day 8 would land on day 4, so a longer cycle needs a new layout.
    for (int day = 1; day <= DailyRewardController::DAYS; ++day)
        daily.spawnsPos.emplace_back(
            AddGroup(panel, "Day" + std::to_string(day), {COLUMNS[day % 4], day < 4 ? 160 : -200}));
    daily.dailyBtnPrefab = AddDayTile;
    return daily.Owner();
}

}  // namespace

void AddDailyReward(MenuScene& menu) {
    menu.root.AddChild("DailyRewardCalendar").Add<DailyRewardCalendar>();
    menu.controller->entry->dailyRewardPanel = AddDailyRewardPanel;
}

}  // namespace sizzlyn
