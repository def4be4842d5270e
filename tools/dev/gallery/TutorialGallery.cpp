#include <map>

#include <fmt/format.h>

#include "engine/draw/Screen.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/TutorialScene.h"
#include "scenes/kit/parts/TapFence.h"
#include "scenes/kitchens/Kitchen.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/MenuStaging.h"
#include "tools/driver/OpenLevel.h"
#include "tutorials/events/EventManager.h"

namespace sizzlyn {
namespace {

constexpr double SETTLING_SECONDS = 0.7;

void AwaitPage(Driver& game) {
    game.AdvanceUntil([] { return Time::Scale() == 0; });
    game.Advance(SETTLING_SECONDS);
}

void TurnPage(Driver& game) {
    const View view = game.Look();
    game.Tap(view.AtPath("Page/Hole") ? view.AtPath("Page/Hole")->rect.Centre() : Vec2(1));
    AwaitPage(game);
}

void StageStep(Driver& game, LevelId level, int step) {
    DataController::instance->LoadLocalData();
    for (int id = 1; id < level.id; ++id) DataController::instance->SetLevelState(level.chapter, id, 3);
    DataController::instance->AddItem(ItemType::IceCream, 3);
    DataController::instance->AddItem(ItemType::Pudding, 3);
    OpenTutorial(game, level);
    AwaitPage(game);
    for (int i = 1; i < step; ++i) TurnPage(game);
}

/// A level of the first restaurant that is under way, in which only the event of that name is still to come.
void OpenWithEvent(Driver& game, int level, std::string_view name) {
    DataController::instance->LoadLocalData();
    for (const auto& event : Find<EventManager>()->registerEvents)
        if (event->name == name) event->Register();
    OpenLevel(game, {1, level});
}

template <class Test>
int FirstLevelWhere(Test test) {
    DataController::instance->LoadLocalData();
    int id = 2;
    while (!test(*LevelDataController::instance->GetLevelData(1, id))) ++id;
    return id;
}

void StageRule(Driver& game, std::string_view event, bool (*test)(const LevelData&)) {
    OpenWithEvent(game, FirstLevelWhere(test), event);
    AwaitPage(game);
}

void StageBurn(Driver& game, std::string_view event, bool (*test)(const LevelData&)) {
    constexpr int TOAST = 1100;
    OpenWithEvent(game, FirstLevelWhere(test), event);
    game.Advance(4);
    game.Tap(Screen::FromWorld(Find<Kitchen>()->Station(TOAST).TapPosition()));
    AwaitPage(game);
}

/// The restaurant's panel for a player who has so many keys, and has yet to see the tutorial of that id.
void StageMenu(Driver& game, int keys, int tab, int unseenId, int justWon = 0) {
    EnterQuietMenu(game);
    WinKeysUpTo(keys);
    DataController::instance->SetGold(500);
    if (keys == 10) DataController::instance->SetLevelState(1, 11, 1);
    std::erase(DataController::instance->GetTutorialData(), unseenId);
    Find<EventManager>()->InitiateGameEvent();
    OpenFirstRestaurant(game, tab, justWon);
    game.AdvanceUntil([] { return Find<Kit::TapFence>() != nullptr; });
    game.Advance(SETTLING_SECONDS);
}

bool IsTimed(const LevelData& level) {
    return level.LimitType() == LimitKind::Seconds;
}

bool AsksForHearts(const LevelData& level) {
    return level.ObjectiveType() == ObjectiveKind::Hearts;
}

bool ForbidsBurning(const LevelData& level) {
    return level.ConditionType() == ConditionKind::NothingBurned;
}

}  // namespace

GalleryEntries TutorialGallery() {
    GalleryEntries entries{
        {"tutorial_menu_play", [](Driver& game) { StageMenu(game, 1, MenuTab::LEVELS, 0); }},
        {"tutorial_menu_upgrade_1", [](Driver& game) { StageMenu(game, 3, MenuTab::MACHINES, 0); }},
        {"tutorial_menu_upgrade_2",
         [](Driver& game) {
             StageMenu(game, 3, MenuTab::MACHINES, 0);
             game.TapAction("UpgradeTutorial::OnClickMachine");
             game.Advance(SETTLING_SECONDS);
         }},
        {"tutorial_menu_key_box",
         [](Driver& game) { StageMenu(game, 5, MenuTab::LEVELS, KeyBoxBtnController::TUTORIAL_ID, 5); }},
        {"tutorial_menu_second_win",
         [](Driver& game) { StageMenu(game, 10, MenuTab::LEVELS, DetailPanelController::SECOND_WIN_TUTORIAL_ID); }},
        {"tutorial_menu_booster",
         [](Driver& game) { StageMenu(game, 12, MenuTab::LEVELS, ItemType::Anti_OverCook + 1); }},
        {"tutorial_event_time", [](Driver& game) { StageRule(game, "TimeLimit", IsTimed); }},
        {"tutorial_event_rule", [](Driver& game) { StageRule(game, "Condition1", ForbidsBurning); }},
        {"tutorial_event_heart_1", [](Driver& game) { StageRule(game, "HeartGoal", AsksForHearts); }},
        {"tutorial_event_heart_2",
         [](Driver& game) {
             StageRule(game, "HeartGoal", AsksForHearts);
             TurnPage(game);
         }},
        {"tutorial_event_dish",
         [](Driver& game) { StageRule(game, "Food1000", [](const LevelData&) { return true; }); }},
        {"tutorial_event_toss", [](Driver& game) { StageBurn(game, "FoodToss", IsTimed); }},
        {"tutorial_event_violation", [](Driver& game) { StageBurn(game, "Violation1", ForbidsBurning); }},
    };

    // Every step of the first restaurant's walk-throughs, by level; of the others, the third.
    const std::map<int, int> firstStepCounts{{1, 6}, {8, 5}, {10, 3}, {13, 1}};
    for (const TutorialScene& scene : TutorialScene::All()) {
        const LevelId level = scene.level;
        if (!FindKitchen(level.chapter)) continue;
        const bool isFirst = level.chapter == 1;
        for (int step = isFirst ? 1 : 3; step <= (isFirst ? firstStepCounts.at(level.id) : 3); ++step) {
            entries.push_back({fmt::format("tutorial_{:02}_{:02}_step_{}", level.chapter, level.id, step),
                               [level, step](Driver& game) { StageStep(game, level, step); }});
        }
    }
    return entries;
}

}  // namespace sizzlyn
