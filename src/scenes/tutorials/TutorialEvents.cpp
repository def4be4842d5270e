/*
 * Registers with one EventManager the events that bring up tutorials during play and in level
 * select. Each event gets an id, a name, a message type and the template of its panel. Lookups of
 * the board and the kitchen happen when a template is run, not at registration. Ids must stay
 * unique and unchanged, as saves hold them.
 */
#include "scenes/tutorials/TutorialEvents.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "foundation/data/content/LevelData.h"
#include "kitchen/KitchenPiece.h"
#include "play/level/LevelBoard.h"
#include "scenes/kitchens/Kitchen.h"
#include "scenes/kitchens/KitchenPlan.h"
#include "scenes/tutorials/MenuTutorials.h"
#include "scenes/tutorials/TutorPage.h"
#include "tutorials/events/EventManager.h"
#include "tutorials/events/LevelEvents.h"
#include "tutorials/events/PlayBtnTutorial.h"
#include "tutorials/menu/MenuPopups.h"

namespace sizzlyn {
namespace {

using enum TavroMessageType;

// Saves hold these ids. To the first two the condition is added, and to the last the chapter.
constexpr int RULE_IDS = 100, VIOLATION_IDS = 110, TIME_LIMIT_ID = 120, HEART_ID = 121, TOSS_ID = 122, PLAY_ID = 201,
              WATER_IDS = 300;

struct NewDish {
    int id;
    int foodId;
    std::string_view text;
    /// Where the page sends the player: a machine, or a bin by its ingredient.
    int station;
};

/// The first restaurant introduces each of its dishes; later ones rely on their walk-throughs.
constexpr NewDish NEW_DISHES[] = {
    {131, 1000, "tut_food_tea", 1510},
    {132, 1115, "tut_food_berries", 10},
    {133, 1130, "tut_food_cream", 15},
};

// The manager owns the event. The returned reference survives later additions, because the list
// holds pointers; callers use it to set the fields of the concrete type.
template <class Event>
Event& AddEvent(EventManager& manager, int id, std::string name, TavroMessageType messageType) {
    GameEvent& event = *manager.registerEvents.emplace_back(std::make_unique<Event>());
    event.id = id;
    event.name = std::move(name);
    event.messageType = messageType;
    return static_cast<Event&>(event);
}

/// The template of a popup that points at a part of the top board.
template <class Panel>
Template<Panel> PointingAt(const Object& (*partOf)(const LevelBoard&)) {
    return [partOf](Object& parent) -> Panel& {
        Panel& panel = AddTutor<Panel>(parent);
        // Without a board the popup is still built, with its mask left as it was.
        if (const auto* board = Find<LevelBoard>()) panel.mask = AreaOf(partOf(*board));
        return panel;
    };
}

// Returns a template of the base type, so that FoodTutorial can hold either panel class. The text
// is kept as a view and has to outlive the template, as literals do.
template <class Panel>
Template<FoodTutorialPanel> FoodPanel(std::string_view text, std::string subject = {}, int station = 0) {
    return [text, subject = std::move(subject), station](Object& parent) -> FoodTutorialPanel& {
        Panel& panel = AddTutor<Panel>(parent);
        panel.text = text;
        panel.subject = subject;
        // Station 0 means none. A missing kitchen, root or piece leaves the panel without a
        // station to keep in sight, while an inactive piece is accepted.
        if (const auto* kitchen = Find<Kitchen>(); kitchen && station) {
            const Ref<Object>& root = kitchen->Station(station).root;
            if (const auto* piece = root ? root->GetInChildren<KitchenPiece>(Search::IncludeInactive) : nullptr)
                panel.keptInSight.push_back(AreaOf(*piece));
        }
        return panel;
    };
}

void AddRuleEvents(EventManager& manager) {
    for (const ConditionKind kind :
         {ConditionKind::NothingBurned, ConditionKind::NothingThrownAway, ConditionKind::NobodyUnserved}) {
        // The number is part of both saved ids, so renumbering ConditionKind would change them. It
        // has to stay below 10: 100 + 10 is already VIOLATION_IDS, and 110 + 10 is TIME_LIMIT_ID.
        const int condition = static_cast<int>(kind);

        auto& rule = AddEvent<ConditionTutorial>(manager, RULE_IDS + condition, fmt::format("Condition{}", condition),
                                                 OnGameStart);
        rule.condition = condition;
        rule.conditionTutorialPrefab = PointingAt<ConditionTutorialPanelController>(
            [](const LevelBoard& board) -> const Object& { return *board.conditionBadge; });

        auto& violation = AddEvent<ConditionViolateTutorial>(manager, VIOLATION_IDS + condition,
                                                             fmt::format("Violation{}", condition), OnConditionViolate);
        violation.condition = condition;
        violation.conditionViolateTutorialPrefab = AddTutor<ConditionViolatePanelController>;
    }

    auto& time = AddEvent<TimeLimitTutorial>(manager, TIME_LIMIT_ID, "TimeLimit", OnGameStart);
    time.limit = static_cast<int>(LimitKind::Seconds);
    // Shares its panel class with the conditions, but points at the plate of the limit instead of
    // the badge.
    time.conditionTutorialPrefab = PointingAt<ConditionTutorialPanelController>(
        [](const LevelBoard& board) -> const Object& { return board.LimitPlate(); });

    AddEvent<HeartGoalTutorial>(manager, HEART_ID, "HeartGoal", HeartGoal).heartTutorialPrefab =
        PointingAt<HeartTutorialPanel>([](const LevelBoard& board) -> const Object& { return *board.objectivePlate; });
}

void AddFoodEvent(EventManager& manager, int id, int foodId, Template<FoodTutorialPanel> panel) {
    auto& event = AddEvent<FoodTutorial>(manager, id, fmt::format("Food{}", foodId), OnFoodOrder);
    event.foodId = foodId;
    event.foodTutorialPrefab = std::move(panel);
}

void AddFoodEvents(EventManager& manager) {
    AddEvent<FoodTossTutorial>(manager, TOSS_ID, "FoodToss", OnFoodBurned).foodTossTutorialPrefab =
        AddTutor<FoodTossTutorialPanel>;

    for (const NewDish& dish : NEW_DISHES)
        AddFoodEvent(manager, dish.id, dish.foodId, FoodPanel<CommonFoodTutorialPanel>(dish.text, {}, dish.station));

    for (const KitchenPlan& plan : AllKitchens()) {
        for (const StationPlan& station : plan.stations) {
            if (station.kind != StationKind::WaterMachine) continue;
            // The kitchen of chapter 4 would get id 304, so ids stay unique as long as a kitchen
            // has at most one water machine. These events share one text, with the name of the
            // station as its subject.
            AddFoodEvent(manager, WATER_IDS + plan.chapter, station.makes,
                         FoodPanel<WaterFoodTutorialPanel>("tut_food_water", plan.NameKey(station.id), station.id));
        }
    }
}

void AddPlayEvent(EventManager& manager) {
    auto& event = AddEvent<PlayBtnTutorial>(manager, PLAY_ID, "PlayBtn", OnOpenLevelSelect);
    event.chapter = 1;
    event.level = 2;
    // The one event here with a menu template, whose shield takes taps even while no page is up.
    event.playBtnTutorialPrefab = AddMenuTutor<PlayBtnTutorialPanel>;
}

}  // namespace

// Each call adds another manager with the same ids, so call it once per scene.
void AddTutorialEvents(Object& parent) {
    auto& manager = parent.AddChild("EventManager").Add<EventManager>();
    AddRuleEvents(manager);
    AddFoodEvents(manager);
    AddPlayEvent(manager);
}

}  // namespace sizzlyn
