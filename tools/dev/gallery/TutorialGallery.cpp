#include <limits>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/draw/Screen.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/TutorialScene.h"
#include "platform/base/Log.h"
#include "scenes/kit/parts/TapFence.h"
#include "scenes/kitchens/Kitchen.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/MenuStaging.h"
#include "tools/driver/OpenLevel.h"
#include "tools/driver/Parallel.h"
#include "tutorials/events/EventManager.h"
#include "tutorials/walkthroughs/WalkThrough.h"

namespace sizzlyn {
namespace {

constexpr double SETTLING_SECONDS = 0.7;

/// Lets a popup or page that froze the game come into view.
void AwaitPage(Driver& game) {
    if (!game.AdvanceUntil([] { return Time::Scale() == 0; })) throw DriverError("no page came");
    game.Advance(SETTLING_SECONDS);
}

void TapPage(Driver& game) {
    const View view = game.Look();
    game.Tap(view.AtPath("Page/Hole") ? view.AtPath("Page/Hole")->rect.Centre() : Vec2(1));
}

void TurnPage(Driver& game) {
    TapPage(game);
    AwaitPage(game);
}

void OpenWalkThrough(Driver& game, LevelId level) {
    DataController::instance->LoadLocalData();
    for (int id = 1; id < level.id; ++id) DataController::instance->SetLevelState(level.chapter, id, 3);
    DataController::instance->AddItem(ItemType::IceCream, 3);
    DataController::instance->AddItem(ItemType::Pudding, 3);
    OpenTutorial(game, level);
}

/// Whether the walk-through holds the game behind one of its pages.
bool ShowsPage() {
    return Find<WalkThrough>() && Time::Scale() == 0;
}

/// Opens the level's walk-through and turns its pages as a player does, each once it has come into view, until page
/// `upTo` is in view or the walk-through is over. Answers the number of the last page shown.
///
/// A page counts once it has been turned: one that came up where the player was tapping takes no tap until it has
/// opened, and counting the frames in which it holds the game would count it many times over.
int FollowWalkThrough(Driver& game, LevelId level, int upTo = std::numeric_limits<int>::max()) {
    OpenWalkThrough(game, level);
    for (int page = 1;; ++page) {
        if (!game.AdvanceUntil([] { return !Find<WalkThrough>() || ShowsPage(); }))
            throw DriverError(fmt::format("page {} did not come", page));
        if (!ShowsPage()) return page - 1;
        game.Advance(SETTLING_SECONDS);
        if (page == upTo) return page;

        TapPage(game);
        if (!game.AdvanceUntil([] { return !ShowsPage(); }, SETTLING_SECONDS))
            throw DriverError(fmt::format("page {} did not turn", page));
    }
}

void StageStep(Driver& game, LevelId level, int step) {
    if (FollowWalkThrough(game, level, step) != step)
        throw DriverError(fmt::format("the walk-through is over before page {}", step));
}

/// How many pages the walk-through of each tutorial scene shows, in the order of `TutorialScene::All`. They depend on
/// the kitchen, so each is followed to its end once, one after the other in a process of their own.
std::vector<int> PageCounts() {
    const std::vector<JobResult> results = ForEachInParallel(1, [](std::size_t) {
        Log::SetConsoleLevel(Log::Level::Error);
        Driver game({});
        std::vector<int> counts;
        for (const TutorialScene& scene : TutorialScene::All())
            counts.push_back(FindKitchen(scene.level.chapter) ? FollowWalkThrough(game, scene.level) : 0);
        return fmt::format("{}", fmt::join(counts, " "));
    });
    if (!results.at(0).succeeded) throw DriverError("the walk-throughs could not be followed: " + results[0].text);

    std::vector<int> counts;
    std::istringstream words(results[0].text);
    for (int count = 0; words >> count;) counts.push_back(count);
    return counts;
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

    // Every page of every walk-through.
    const std::vector<int> pageCounts = PageCounts();
    for (std::size_t index = 0; index < TutorialScene::All().size(); ++index) {
        const LevelId level = TutorialScene::All()[index].level;
        for (int step = 1; step <= pageCounts.at(index); ++step) {
            entries.push_back({fmt::format("tutorial_{:02}_{:02}_step_{}", level.chapter, level.id, step),
                               [level, step](Driver& game) { StageStep(game, level, step); }});
        }
    }
    return entries;
}

}  // namespace sizzlyn
