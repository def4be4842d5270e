/*
 * Follows the walk-throughs page by page and checks what the player sees, where the hand points
 * and how the level goes on afterwards. Open sets the earlier levels' progress and stages a level;
 * Follow then taps each page until the walk-through is gone and returns the waits, stations and
 * button names it met. Tests compare these with the kitchen's plan or with fixed lists, while
 * others leave the whole level, pages included, to the bot. Stock and upgrades must be set after
 * the data is loaded and before Open, which loads only if nothing is loaded yet.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/core/Action.h"
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/TutorialScene.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/UIController.h"
#include "play/customers/CustomerController.h"
#include "play/level/GameController.h"
#include "play/level/LevelBoard.h"
#include "scenes/kitchens/Kitchen.h"
#include "scenes/kitchens/Method.h"
#include "scenes/tutorials/Syllabus.h"
#include "scenes/tutorials/TutorPage.h"
#include "tests/support/Journey.h"
#include "tests/support/RecordedAnalytics.h"
#include "tools/dev/bot/Bot.h"
#include "tools/dev/gallery/Gallery.h"
#include "tools/driver/OpenLevel.h"
#include "tutorials/events/EventManager.h"
#include "tutorials/walkthroughs/CookerTutorials.h"
#include "tutorials/walkthroughs/WalkThrough.h"

namespace sizzlyn {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr int TOAST = 1100, OVEN = 1500, PLATES = 1505;
constexpr LevelId COMBO{1, 8}, ICE_CREAM{1, 10}, PUDDING{1, 13};

DataController& Data() {
    return *DataController::instance;
}

class WalkThroughs : public Journey {
protected:
    /// What the player saw.
    struct Seen {
        /// The game time before each page.
        std::vector<double> waits;
        /// The station under each hand, or 0.
        std::vector<int> stations;
        /// The action of each page's button.
        std::vector<std::string> pages;
    };

    void Open(LevelId level) {
        // A second load is avoided, so the stock and upgrades that a test has already set are
        // kept.
        if (!Data().IsLoaded()) Data().LoadLocalData();
        // Levels before this one are put in state 3: for {1, 8} these are levels 1 to 7, and for a
        // first level there are none.
        for (int id = 1; id < level.id; ++id) Data().SetLevelState(level.chapter, id, 3);
        OpenTutorial(game, level);
    }

    // Needs loaded data. The chapter is set first because the level setters are given only an id;
    // stations that cannot be upgraded are passed over.
    static void Upgrade(const KitchenPlan& plan) {
        Data().currentChapter = plan.chapter;
        for (const IngredientPlan& ingredient : plan.ingredients) Data().SetIngredientLevel(ingredient.id, 3);
        for (const StationPlan& station : plan.stations)
            if (station.IsUpgradable()) Data().SetMachineLevel(station.id, 3);
    }

    // Dereferences what it finds without a check, so a level must be open.
    static GameController& Level() { return *Find<GameController>(); }

    /// The chef, her speech and its prompt on the page in view.
    static std::vector<Rect> GuideOn(const View& view) {
        // Parts that a page lacks are left out, so the list can be empty.
        std::vector<Rect> parts;
        for (const Node& node : view.nodes) {
            if (node.path.find("/Page/") == std::string::npos) continue;
            for (const std::string_view part : {"/Speech", "/Chef", "/Prompt"})
                if (node.path.ends_with(part)) parts.push_back(node.rect);
        }
        return parts;
    }

    // Rectangles that merely touch do not count: the shared area must exceed 1 both ways, so a
    // strip of 10 by 0.5 is no overlap and a patch of 2 by 2 is.
    static bool Overlap(const Rect& one, const Rect& other) {
        constexpr float TOLERANCE = 1;
        return glm::all(glm::greaterThan(one.Intersection(other).size, Vec2(TOLERANCE)));
    }

    /// The station that a real tap there would work.
    static int StationAt(Vec2 windowPoint) {
        // Each live tap area that covers the point is followed up through its parents until a
        // station's root is met, so an area deep inside a station still counts. Where areas of two
        // stations overlap, the one listed first in the kitchen wins.
        for (const BuiltStation& station : Find<Kitchen>()->stations) {
            for (const TapArea* area : FindAll<TapArea>()) {
                if (!area->IsLive() || !area->Covers(area->ToLocal(windowPoint))) continue;
                for (const Object* object = &area->Owner(); object; object = object->Parent())
                    if (object == station.root) return station.plan->Id();
            }
        }
        return 0;
    }

    /// Taps every page, until the level starts.
    Seen Follow() {
        Seen seen;
        // The clock is read again after each tap, so a wait runs from the tap on one page to the
        // coming of the next. The loop ends when the walk-through object is gone.
        for (double since = Time::Now(); Find<WalkThrough>(); since = Time::Now()) {
            // A page stops game time, so a scale of 0 is the sign that one is up. Throwing when
            // none comes keeps the loop from going round without end.
            if (!game.AdvanceUntil([] { return Time::Scale() == 0; })) throw DriverError("no page came");
            seen.waits.push_back(Time::Now() - since);
            // Game time stands still here, so this half second does not lengthen the next wait.
            game.Advance(0.5);
            SCOPED_TRACE(seen.waits.size());
            EXPECT_FALSE(UIController::instance->CanBack());
            EXPECT_FALSE(Level().isPlaying);

            const View view = game.Look();
            const WalkThrough& walkThrough = *Find<WalkThrough>();
            // With "FirstPlayTutorial::" as prefix, the action
            // "FirstPlayTutorial::OnClickOrderTut" is recorded as "OnClickOrderTut". Other
            // controls on the screen are not recorded.
            const std::string ownAction = TypeName(typeid(walkThrough)) + "::";
            for (const Node& node : view.nodes) {
                EXPECT_FALSE(node.text && node.text->overflows) << node.path;
                if (node.IsTappable() && node.control->action.starts_with(ownAction))
                    seen.pages.push_back(node.control->action.substr(ownAction.size()));
            }
            const Node* hole = view.AtPath("Page/Hole");
            // Every page leaves the customer whose order is made in sight, and is placed by the one rule, which the
            // inspection checks at other sizes.
            const Rect customer = AreaOf(*walkThrough.customer)();
            for (const Rect& part : GuideOn(view))
                EXPECT_FALSE(Overlap(part, customer)) << "the guide hides the customer";
            const std::vector<Ref<GuidePlacement>> placements = FindAll<GuidePlacement>();
            EXPECT_EQ(placements.size(), 1);
            for (const Ref<GuidePlacement>& page : placements) EXPECT_FALSE(page->HidesWhatItIsAbout());
            // The hand sits beneath the hole, so the hole exists whenever a hand does. Pages
            // without a hand add no station, which is why this list can be shorter than the waits.
            if (view.AtPath("Page/Hole/Hand")) seen.stations.push_back(StationAt(hole->rect.Centre()));
            // A page without a hole is tapped near the window's corner, at (1, 1).
            game.Tap(hole ? hole->rect.Centre() : Vec2(1));
        }
        return seen;
    }
};

class EveryWalkThrough : public WalkThroughs, public testing::WithParamInterface<TutorialScene> {};

std::vector<TutorialScene> CookingLessons() {
    std::vector<TutorialScene> scenes;
    // Keeps the first level of chapter 1 and every scene of later chapters: {14, 1} stays, {1, 8}
    // goes. The combo and the boosters have tests of their own below.
    for (const TutorialScene& scene : TutorialScene::All())
        if (scene.level.chapter > 1 || scene.level.id == 1) scenes.push_back(scene);
    return scenes;
}

TEST_P(EveryWalkThrough, PointsAtTheStationsOfANewDishAndServesIt) {
    const LevelId level = GetParam().level;
    const KitchenPlan& plan = *FindKitchen(level.chapter);
    const std::optional<PlannedLesson> planned = PlanLesson(plan, level.id);
    ASSERT_TRUE(planned) << "the kitchen has no dish that suits this walk-through";
    // The last dish of the lesson must be unlocked at this very level.
    EXPECT_EQ(plan.UnlockLevel(planned->dishes.back()), level.id) << "it shows nothing new";

    std::vector<int> stations;
    for (const Recipe& dish : planned->dishes) {
        for (const MethodStep& step : MethodOf(plan, dish)) {
            const bool isIntroduced = plan.Station(step.station).Role() == StationRole::Refiller;
            // A step that only awaits something needs no tap and is left out, except at a
            // refiller, which the walk-through still points at. A station used twice is listed
            // twice.
            if (step.verb != MethodStep::Verb::Await || isIntroduced) stations.push_back(step.station);
        }
    }

    Open(level);
    // The order is free, but each station must be pointed at as often as the plan uses it.
    EXPECT_THAT(Follow().stations, testing::UnorderedElementsAreArray(stations));
    game.Advance(0.4);
    for (const CustomerController* customer : FindAll<CustomerController>())
        EXPECT_THAT(customer->foodOrders, testing::IsEmpty());
    EXPECT_EQ(Level().run.totalUnservedCustomer, 0);

    EXPECT_TRUE(UIController::instance->CanBack());
    EXPECT_TRUE(game.AdvanceUntil([] { return Level().isPlaying; }, 0.3));
    // Only first levels are played on without upgrades; the next test covers the others with every
    // upgrade.
    if (level.id == 1) EXPECT_TRUE(Bot(game).Play().IsWon()) << "a first level needs no upgrades";
}

TEST_P(EveryWalkThrough, LeadsToAWinWithEveryUpgradeInstantCookAndTheEventsStillToCome) {
    const KitchenPlan& plan = *FindKitchen(GetParam().level.chapter);
    // Loading comes first, since Open would otherwise load after the changes below.
    Data().LoadLocalData();
    Find<EventManager>()->InitiateGameEvent();
    Upgrade(plan);
    LevelDataController::instance->AddItem(ItemType::Instant_Cook);
    Open(GetParam().level);
    // Without this check the test could pass with the booster not in effect.
    ASSERT_TRUE(Equipment::HasBooster(ItemType::Instant_Cook));

    // Follow is not called, so the bot has to get through the walk-through's pages itself.
    const Outcome outcome = Bot(game).Play();
    EXPECT_TRUE(outcome.IsWon());
    EXPECT_EQ(outcome.run.totalUnservedCustomer, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryWalkThrough, testing::ValuesIn(CookingLessons()),
                         [](const auto& info) { return std::string(info.param.sceneName); });

/// The gallery's pictures of the walk-throughs, which are listed before the test's own game is up: the gallery follows
/// each walk-through in a process of its own to find its pages.
class WalkThroughPictures : public WalkThroughs {
protected:
    // GoogleTest calls this once, before it constructs the first fixture of the suite.
    static void SetUpTestSuite() { entries = GalleryEntriesNamed("tutorial_"); }

    static std::vector<const GalleryEntry*> PicturesOf(LevelId level) {
        // Numbers are padded to two digits, so level {1, 8} gives "tutorial_01_08_step_". The
        // pointers returned lead into entries and hold only while that list is unchanged.
        const std::string prefix = fmt::format("tutorial_{:02}_{:02}_step_", level.chapter, level.id);
        std::vector<const GalleryEntry*> pictures;
        for (const GalleryEntry& entry : entries)
            if (entry.name.starts_with(prefix)) pictures.push_back(&entry);
        return pictures;
    }

    static inline GalleryEntries entries;
};

TEST_F(WalkThroughPictures, ShowEachPageOnceAndNothingAfterTheLast) {
    // The last picture of a walk-through is of its last page. They come in the order of their pages.
    const std::vector<const GalleryEntry*> first = PicturesOf(TutorialScene::All().front().level);
    ASSERT_THAT(first, testing::Not(testing::IsEmpty()));
    // Staging the last picture puts the game on the last page, so Follow has just one page left to
    // tap.
    first.back()->stage(game);
    EXPECT_EQ(Follow().waits.size(), 1);

    // With the boosters whose walk-throughs spend one.
    Data().AddItem(ItemType::IceCream, 3);
    Data().AddItem(ItemType::Pudding, 3);
    for (const TutorialScene& scene : TutorialScene::All()) {
        Open(scene.level);
        EXPECT_EQ(PicturesOf(scene.level).size(), Follow().waits.size()) << scene.sceneName;
    }
}

TEST_F(WalkThroughs, ANewPlayerIsLedThroughTheFirstOrderOnTime) {
    game.TapAction("LoginController::OnBtnPlayClick");
    game.WaitForScene(SceneNames::FIRST_TUTORIAL);
    // Swapped in before the first page is followed, so that the reports of the walk-through land
    // here. The host owns the recorder, and the reference below lives only as long as it stays in
    // place.
    Host().analytics = std::make_unique<RecordedAnalytics>();
    const auto& reports = static_cast<RecordedAnalytics&>(*Host().analytics);

    const Seen seen = Follow();
    // The first wait is dropped because it is counted from the start of Follow and not from a tap.
    // The five that remain make six pages in all, and the third of them lasts as long as the oven
    // works.
    EXPECT_THAT(std::vector(seen.waits.begin() + 1, seen.waits.end()),
                Pointwise(DoubleNear(0.05), std::vector<double>{1, 0.25, Equipment::WorkTime(OVEN), 0.25, 0.25}));
    EXPECT_THAT(reports.events, testing::IsSupersetOf(std::vector<RecordedAnalytics::Event>{
                                    {"tutorial_begin", {}}, {"tut_level_1", {{"first_food", 1}}}}));
    EXPECT_EQ(reports.properties.at("Level"), "1_1_0");
    EXPECT_TRUE(Bot(game).Play().IsWon());
}

TEST_F(WalkThroughs, ThePieOvenWalkThroughNamesItsToppingAndDishPagesItsOwnWay) {
    Open({14, 1});
    EXPECT_THAT(Follow().pages, testing::ElementsAre("OnClickOrderTut", "OnClickHolderTut", "OnClickMachineTut",
                                                     "OnClickToppingTut", "OnClickIngredientTut"));
}

TEST_F(WalkThroughs, TapsOutsideTheSpotlightOrBetweenStepsDoNothing) {
    Open({1, 1});
    const Vec2 bin = Screen::FromWorld(Find<Kitchen>()->Station(TOAST).TapPosition());
    // The bin is tapped before its turn. The two actions then lead on to the bread page, where a
    // tap at a tenth of the width and nine tenths of the height, and the back key, try to get past
    // it.
    game.Tap(bin);
    game.TapAction("FirstPlayTutorial::OnClickCharacterPanel");
    game.TapAction("FirstPlayTutorial::OnClickOrderTut");
    game.Advance(1);
    game.Tap(Screen::Size() * Vec2(0.1f, 0.9f));
    game.Back();

    EXPECT_EQ(Find<Kitchen>()->Station(OVEN).SlotsInUse().at(0).status, MachineStates::Standby);
    EXPECT_TRUE(game.Look().TappableFor("FirstPlayTutorial::OnClickBreadTut"));
}

/// Makes a step at once, and takes it only once the plate that it sends the bread to is gone.
class LateStep final : public WalkThrough {
public:
    Ref<BaseBin> bin;
    Ref<ServePlateController> plate;

private:
    Routine Steps() override {
        co_await NextFrame();  // once its settings are in
        // The plate is dereferenced here, while it still exists. The step is awaited only after
        // the plate has gone, so it has to notice the loss by itself.
        Routine load = Load("OnClickLoad", 0, bin, *plate);
        co_await Until([this] { return !plate; });
        co_await std::move(load);
    }
};

TEST_F(WalkThroughs, AStepWhoseStationIsGoneEndsTheWalkThroughInsteadOfReadingIt) {
    Open({1, 1});
    FirstPlayTutorial& first = *Find<FirstPlayTutorial>();
    LateStep& late = AddTutor<LateStep>(*first.Owner().Parent());
    // The real walk-through hands over its customer, stations and texts before it is destroyed,
    // and the short advance lets the late step make its load from them.
    late.customer = first.customer;
    late.nameKeyOf = first.nameKeyOf;
    late.bin = first.breadHolder;
    late.plate = first.servePlate;
    first.DestroyObject();
    game.Advance(0.1);

    // A plain reference would dangle once the walk-through ends; the Ref can still be asked
    // whether it is there.
    const Ref<LateStep> walkThrough = late;
    late.plate->Owner().Destroy();
    game.Advance(1);
    errors.Expect("whose target is gone");
    EXPECT_FALSE(Find<GuidePlacement>()) << "a page came";

    // The level is the player's all the same.
    EXPECT_FALSE(walkThrough) << "it stayed";
    EXPECT_TRUE(UIController::instance->CanBack());
    EXPECT_TRUE(game.AdvanceUntil([] { return Level().isPlaying; }, 0.3));
    const auto isServing = [] {
        for (const CustomerController* customer : FindAll<CustomerController>())
            if (customer->IsWaiting()) return true;
        // With no customers yet, the answer is simply no and the wait goes on.
        return false;
    };
    EXPECT_TRUE(game.AdvanceUntil(isServing)) << "nobody came";
}

TEST_F(WalkThroughs, TheComboIsEarnedWithOnePlateOrMore) {
    Data().LoadLocalData();
    for (const int plates : {1, 2}) {
        Data().SetMachineLevel(PLATES, plates);
        Open(COMBO);
        // One plate or two, the player is led the same way: once to station 1510, then twice to
        // the plates, in that order.
        EXPECT_THAT(Follow().stations, testing::ElementsAre(1510, PLATES, PLATES));
        EXPECT_THAT(Find<CustomerController>()->foodOrders, testing::IsEmpty());
        EXPECT_GT(Level().run.comboGold, 0);
    }
}

TEST_F(WalkThroughs, TheLevelsOfTheComboAndTheBoostersCanBeWon) {
    Data().LoadLocalData();
    Data().AddItem(ItemType::Pudding, 1);
    Upgrade(*FindKitchen(1));
    for (const LevelId level : {COMBO, ICE_CREAM, PUDDING}) {
        Open(level);
        EXPECT_TRUE(Bot(game).Play().IsWon()) << level.id;
    }
}

TEST_F(WalkThroughs, OneIceCreamIsSpentAndOnlyWhenAskedFor) {
    Data().LoadLocalData();
    Data().AddItem(ItemType::IceCream, 3);
    // Read back after adding, so the checks hold whatever stock was there before.
    const int stock = Data().GetItemQuantity(ItemType::IceCream);
    Open(ICE_CREAM);
    // Tapped straight after opening, before its page has come, so nothing may be spent yet.
    game.TapAction("IceCreamSelectTutorial::OnClickCharacterTut");
    game.Advance(1);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::IceCream), stock);

    Follow();
    EXPECT_EQ(Data().GetItemQuantity(ItemType::IceCream), stock - 1);
    EXPECT_GT(Find<CustomerController>()->RemainTime(), 25);
}

TEST_F(WalkThroughs, ThePuddingActsAsTheLevelStarts) {
    Data().LoadLocalData();
    Data().AddItem(ItemType::Pudding, 3);
    const int stock = Data().GetItemQuantity(ItemType::Pudding);
    Open(PUDDING);
    EXPECT_THAT(Follow().waits, testing::ElementsAre(DoubleNear(2, 0.1)));
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), stock - 1);
    game.Advance(3);
    EXPECT_TRUE(Level().isPlaying);
    // Three seconds on, the level is running but its clock has not moved: the pudding holds it
    // back.
    EXPECT_EQ(Level().run.playTime, 0);
}

TEST_F(WalkThroughs, ThePuddingPageKeepsTheClockAndEveryoneWhoWaitsInSight) {
    Data().LoadLocalData();
    Data().AddItem(ItemType::Pudding, 3);
    Open(PUDDING);
    ASSERT_TRUE(game.AdvanceUntil([] { return Time::Scale() == 0; }));
    game.Advance(0.5);

    std::vector<Rect> spokenOf{WindowRectOf(Level().board->LimitPlate())};
    for (const CustomerController* customer : FindAll<CustomerController>()) spokenOf.push_back(AreaOf(*customer)());
    // The limit plate and two customers. With fewer, the loop below would prove too little.
    ASSERT_EQ(spokenOf.size(), 3);
    const std::vector<Rect> kept = Find<GuidePlacement>()->KeptClear();
    // Each must lie wholly inside a single kept rectangle; two that cover it only between them do
    // not count.
    for (const Rect& rect : spokenOf)
        EXPECT_TRUE(std::ranges::any_of(kept, [&rect](const Rect& clear) { return clear.Contains(rect); }));
}

}  // namespace
}  // namespace sizzlyn
