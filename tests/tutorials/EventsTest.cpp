/*
 * Plays the game through the driver and checks when tutorial pages appear, what they stop and what
 * clears them. Some tests boot onto an empty stage and broadcast the messages themselves; others
 * open a real level and register just the events they need. A page that is up shows in two shared
 * states, a time scale of 0 and a blocked back action, and the tests read progress from these. The
 * last suite stages gallery pictures and compares rectangles, to see that a page does not cover
 * what it speaks of.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/input/TapShield.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "foundation/ui/panels/UIController.h"
#include "kitchen/KitchenPiece.h"
#include "play/customers/CustomerController.h"
#include "play/customers/SeatController.h"
#include "play/level/GameController.h"
#include "play/level/GoalsTarget.h"
#include "play/level/LevelBoard.h"
#include "scenes/kitchens/Kitchen.h"
#include "scenes/tutorials/TutorPage.h"
#include "tests/support/Journey.h"
#include "tools/dev/gallery/Gallery.h"
#include "tools/driver/OpenLevel.h"
#include "tutorials/Remark.h"
#include "tutorials/events/EventManager.h"
#include "tutorials/level/LevelPopups.h"

namespace sizzlyn {
namespace {

using enum TavroMessageType;

// TOAST is used both as an ordered dish and as the id of the station that is tapped.
constexpr int TOAST = 1100, TEA = 1000, OVEN = 1500;
constexpr std::string_view DISMISS_RULE = "ConditionTutorialPanelController::OnClick";

class TutorialEvents : public Journey {
protected:
    /// Starts up on an empty stage, so that only the test sends messages.
    void Boot() {
        // The save comes first, as it knows which tutorials are completed; the events are started
        // last, once the stage is empty.
        DataController::instance->LoadLocalData();
        game.Stage([](Object&) {});
        Find<EventManager>()->InitiateGameEvent();
    }

    static GameEvent& Event(std::string_view name) {
        return **std::ranges::find(Find<EventManager>()->registerEvents, name, &GameEvent::name);
    }

    // Limit 1 brings the page about the clock and 2 none; condition 0 brings none, 1 the one about
    // burning.
    static void StartLevel(int limit, int condition) { Broadcast(OnGameStart, {1, limit, condition, 1, 5}); }
    static bool IsRunning() { return Time::Scale() == 1 && UIController::instance->CanBack(); }
};

TEST_F(TutorialEvents, ARuleIsExplainedOnceEvenIfTheAppIsKilled) {
    Boot();
    StartLevel(2, 0);
    EXPECT_TRUE(IsRunning());

    StartLevel(2, 2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(UIController::instance->CanBack());
    game.TapAction(DISMISS_RULE);
    StartLevel(2, 2);
    EXPECT_TRUE(IsRunning());

    game.Advance(1);
    game.Restart(Driver::Ending::Kill);
    Boot();
    StartLevel(2, 2);
    EXPECT_TRUE(IsRunning());
    // Condition 1 was not explained before the kill, so it still gets its page: what is remembered
    // is the single rule, not that some page was shown.
    StartLevel(2, 1);
    EXPECT_FALSE(IsRunning());
}

TEST_F(TutorialEvents, APageTakesNoTapUntilItHasSettled) {
    Boot();
    StartLevel(2, 2);
    const Vec2 kitchen(Screen::Size() / 2.0f);
    // Sent with no time for the page to settle, so the tap is swallowed.
    game.Tap(kitchen);
    EXPECT_EQ(Time::Scale(), 0) << "a tap meant for the kitchen answered the page";

    game.Advance(SETTLE_SECONDS);
    game.Tap(kitchen);
    EXPECT_TRUE(IsRunning());
}

TEST_F(TutorialEvents, TwoPopupsAreReadOneAfterTheOtherAndOnlyTheLastLetsTheGameGoOn) {
    const auto pages = [this] {
        std::vector<std::string> shown;
        // A page that still waits its turn has no such node, so the list holds what the player can
        // read now.
        for (const Node& node : game.Look().nodes)
            if (node.text && node.path.ends_with("Speech/Text")) shown.push_back(node.text->shown);
        return shown;
    };
    Boot();
    StartLevel(1, 1);
    game.Advance(1);
    EXPECT_THAT(pages(), testing::ElementsAre(testing::HasSubstr("against the clock")));

    game.TapAction(DISMISS_RULE);
    // Dismissing the first page must not restart time while the second waits, or the level would
    // run on behind it.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(pages(), testing::ElementsAre(testing::HasSubstr("nothing may burn")));
    game.TapAction(DISMISS_RULE);
    EXPECT_TRUE(IsRunning());
}

TEST_F(TutorialEvents, AViolationIsShownEveryTime) {
    Boot();
    // Twice, because a violation, unlike a rule, is not ticked off once it was shown.
    for (int i = 0; i < 2; ++i) {
        Broadcast(OnConditionViolate, {2, Vec3(0)});
        game.Advance(0.1);
        EXPECT_EQ(Time::Scale(), 0);
        game.TapAction("ConditionViolatePanelController::OnClick");
        EXPECT_TRUE(IsRunning());
    }
}

TEST_F(TutorialEvents, AViolationHidesTheKitchensBoardAndButtonsUntilItIsAnswered) {
    constexpr std::string_view PAUSE = "GameController::OnClickPause";
    DataController::instance->LoadLocalData();
    // Registered by hand instead of through Boot, so that the level runs with this one event.
    Event("Violation1").Register();
    OpenLevel(game, {1, 1});
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<GameController>()->isPlaying; }));
    EXPECT_TRUE(game.Look().TappableFor(PAUSE));
    // Another canvas of the same name, such as the loading scene's, is not the kitchen's.
    Object& other = Scenes().ActiveRoot().AddChild(std::string(GameController::HUD_CANVAS));
    other.MoveToBack();

    Broadcast(OnConditionViolate, {1, Vec3(0)});
    game.Advance(0.1);
    EXPECT_EQ(Time::Scale(), 0);
    const View view = game.Look();
    EXPECT_FALSE(view.WithType("LevelBoard"));
    EXPECT_FALSE(view.TappableFor(PAUSE));
    // Hiding works on the kitchen's own canvas, not on whatever bears its name.
    EXPECT_TRUE(other.IsActive());

    game.TapAction("ConditionViolatePanelController::OnClick");
    // The board drops in again.
    game.Advance(1);
    EXPECT_TRUE(game.Look().TappableFor(PAUSE));
    EXPECT_TRUE(game.Look().WithType("LevelBoard"));
}

TEST_F(TutorialEvents, AViolationWhileTheGoalsCardIsUpLetsTheLevelStartAllTheSame) {
    DataController::instance->LoadLocalData();
    Event("Violation2").Register();
    // Both are needed: the violation interrupts the card, and the rule's page has to come after
    // it.
    Event("Condition2").Register();
    // Nothing may be thrown away.
    OpenLevel(game, {1, 12});
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<GameController>()->isPlaying; }));
    const Ref<GoalsTarget> card = Find<GoalsTarget>();
    ASSERT_TRUE(card) << "the card goes after play has begun";
    // Taken before the page as a measure: an animation started afresh would have more left than
    // this.
    const float wayLeft = card->anim->SecondsLeft();

    // A dish thrown away at once.
    Broadcast(OnConditionViolate, {2, Vec3(0)});
    game.Advance(0.1);
    game.TapAction("ConditionViolatePanelController::OnClick");
    EXPECT_LE(card->anim->SecondsLeft(), wayLeft) << "the card came in again with the board";

    // The card's full length is waited out, so it must be gone wherever it stood when the page
    // came.
    game.Advance(GoalsTarget::SECONDS);
    EXPECT_FALSE(card) << "the card stayed";
    // The game has started, so the rule of the level is explained.
    game.TapAction(DISMISS_RULE);
    EXPECT_TRUE(IsRunning());
}

TEST_F(TutorialEvents, HeartsTakeTwoTapsAndOnlyANewDishIsPointedOut) {
    Boot();
    // Without its customer, as the message may come: the page still shows.
    Broadcast(HeartGoal, {Vec3(0)});
    game.TapAction("HeartTutorialPanel::OnClick");
    EXPECT_FALSE(IsRunning());
    game.TapAction("HeartTutorialPanel::OnClick");

    // A dish that is not new brings no page, and the running game also shows that the second tap
    // ended the heart page.
    Broadcast(OnFoodOrder, {TOAST, Vec3(0)});
    EXPECT_TRUE(IsRunning());
    Broadcast(OnFoodOrder, {TEA, Vec3(0)});
    game.TapAction("FoodTutorialPanel::OnClick");
    EXPECT_TRUE(IsRunning());
}

TEST_F(TutorialEvents, TheHeartIsExplainedBeforeANewDishInTheFirstOrderOfAHeartLevel) {
    constexpr int BERRIES = 1115;
    constexpr LevelId FIRST_OF_HEARTS{1, 6};  // which first serves berries as well
    DataController::instance->LoadLocalData();
    Event("HeartGoal").Register();
    Event(fmt::format("Food{}", BERRIES)).Register();
    OpenLevel(game, FIRST_OF_HEARTS);
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<CustomerController>() != nullptr; }));
    CustomerController& first = *Find<CustomerController>();
    // The order can be replaced while the customer is still on the way; once it waits, the
    // messages may be out.
    ASSERT_FALSE(first.IsWaiting());
    first.foodOrders = {BERRIES};

    ASSERT_TRUE(game.AdvanceUntil([] { return Find<LevelPopup>() != nullptr; }));
    EXPECT_TRUE(Find<HeartTutorialPanel>()) << "the new dish came first";
    EXPECT_TRUE(first.IsWaiting()) << "the heart came before its order";
    game.TapAction("HeartTutorialPanel::OnClick");
    game.TapAction("HeartTutorialPanel::OnClick");
    // The dish page was held back by the heart, not lost.
    game.TapAction("FoodTutorialPanel::OnClick");
    EXPECT_TRUE(IsRunning());
}

TEST_F(TutorialEvents, BurnedFoodGoesOnlyForTwoQuickTaps) {
    DataController::instance->LoadLocalData();
    Event("FoodToss").Register();
    OpenLevel(game, {1, 1});
    game.Advance(5);
    const auto slot = [] { return Find<Kitchen>()->Station(OVEN).SlotsInUse().at(0); };
    game.Tap(Screen::FromWorld(Find<Kitchen>()->Station(TOAST).TapPosition()));
    // The page comes up once the toast left in the oven has burned.
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<FoodTossTutorialPanel>() != nullptr; }));

    // The pause comes before each tap. Taps one and two are 0.6 seconds apart and count as single
    // ones; the third follows the second after 0.2, which makes the pair that empties the slot.
    // Before that last tap the food must still be there.
    for (const double pause : {0.6, 0.6, 0.2}) {
        game.Advance(pause);
        EXPECT_EQ(slot().status, MachineStates::Burned);
        game.Tap(Screen::FromWorld(slot().position));
    }
    EXPECT_EQ(slot().status, MachineStates::Standby);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialEvents, TheFirstWaterIsPouredForThePlayer) {
    const KitchenPlan& diner = *FindKitchen(9);
    // The plan says which dish the water machine makes, so the id is not written down here.
    const int water = std::ranges::find(diner.stations, StationKind::WaterMachine, &StationPlan::kind)->makes;
    DataController::instance->LoadLocalData();
    LevelData level = *LevelDataController::instance->GetLevelData(diner.chapter, diner.levels);
    // One dish at 100 percent, so the orders are sure to be water.
    level.foodSpawnPercents[0] = fmt::format("{}_100", water);
    OpenCustomLevel(game, level);
    // Until the first glass is full.
    game.Advance(8);

    // Registered only now, so that the page appears with a full glass waiting.
    Event(fmt::format("Food{}", water)).Register();
    game.TapAction("FoodTutorialPanel::OnClick");
    EXPECT_EQ(Find<GameController>()->run.totalGold, 0);
    game.Advance(0.3);
    // The gold comes without a tap on the machine: dismissing the page did the serving.
    EXPECT_GT(Find<GameController>()->run.totalGold, 0);
    EXPECT_FALSE(Find<LevelPopup>());
}

TEST_F(TutorialEvents, ANewDishPageLeavesTheStationItSendsThePlayerToInSight) {
    constexpr int TEA_MAKER = 1510;
    DataController::instance->LoadLocalData();
    LevelData level = *LevelDataController::instance->GetLevelData(1, 2);
    level.foodSpawnPercents[0] = fmt::format("{}_100", TEA);
    OpenCustomLevel(game, level);
    Event(fmt::format("Food{}", TEA)).Register();
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<GuidePlacement>() != nullptr; }, 30));
    game.Advance(1);

    const Rect teaMaker = AreaOf(Find<Kitchen>()->Station(TEA_MAKER).Get<KitchenPiece>())();
    // An empty area overlaps nothing, and the overlap check below would pass without testing
    // anything.
    ASSERT_FALSE(teaMaker.IsEmpty());
    for (const Rect& part : Find<GuidePlacement>()->Guide()) EXPECT_TRUE(part.Intersection(teaMaker).IsEmpty());
    EXPECT_FALSE(Find<GuidePlacement>()->HidesWhatItIsAbout());
}

TEST_F(TutorialEvents, OnlyAnOldFileThatSaysSoCompletesAnEvent) {
    // The cases are the flag set, unset and absent, and a file that cannot be parsed; the first
    // alone completes its event.
    const struct {
        std::string name, text;
        bool isCompleted;
    } files[] = {{"HeartGoal", R"({"id":5,"isCompleted":true})", true},
                 {"TimeLimit", R"({"isCompleted":false})", false},
                 {"Condition1", "{}", false},
                 {"FoodToss", "{broken", false}};
    // Written before Boot, so that the files are there when the events look for them.
    for (const auto& file : files)
        Files::Write(game.DataDir() / "GameEvent/Tutorials" / (file.name + ".gev"), file.text);

    Boot();
    for (const auto& file : files) {
        EXPECT_EQ(Event(file.name).isCompleted, file.isCompleted) << file.name;
        EXPECT_EQ(DataController::instance->IsTutorialCompleted(Event(file.name).id), file.isCompleted) << file.name;
    }
}

TEST_F(TutorialEvents, NoTwoShareAnId) {
    const auto& events = Find<EventManager>()->registerEvents;
    // Pairs an event with itself too: CompareTo must give 0 there and something else for two
    // different ones, so a shared id fails.
    for (const auto& one : events)
        for (const auto& other : events) EXPECT_EQ(one->CompareTo(other.get()) == 0, one == other) << one->name;
}

/// A page of the gallery's, and what it speaks of besides its spotlight.
struct SpokenOf {
    std::string_view picture;
    bool topBar = false, customers = false;
    /// That of the customer whose heart it shows.
    bool order = false;
};

// GoogleTest finds this by name in the type's own namespace and prints the picture's name instead
// of raw bytes.
void PrintTo(const SpokenOf& page, std::ostream* out) {
    *out << page.picture;
}

/// The pages that a level shows, the combo's walk-through's among them, in the window of 4:3, which leaves the least
/// room beside what they speak of.
class EventPages : public Journey, public testing::WithParamInterface<SpokenOf> {
protected:
    EventPages() : Journey({.app = {.size = {1024, 768}}}) {}

    // Runs once for the suite, so the gallery's list is built a single time and shared by the
    // pages.
    static void SetUpTestSuite() { entries = GalleryEntriesNamed("tutorial_"); }

    void Stage() {
        const auto entry = std::ranges::find(entries, GetParam().picture, &GalleryEntry::name);
        // A failure here ends Stage alone, which is why the test wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(entry, entries.end());
        entry->stage(game);
    }

    static inline GalleryEntries entries;
};

TEST_P(EventPages, LeaveWhatTheySpeakOfInSight) {
    ASSERT_NO_FATAL_FAILURE(Stage());
    std::vector<Rect> spokenOf;
    if (GetParam().topBar) spokenOf = ShownRectsOf(Find<LevelBoard>()->Owner());
    for (const CustomerController* customer : FindAll<CustomerController>()) {
        if (GetParam().customers) spokenOf.push_back(AreaOf(*customer)());
        // The heart is earned by serving an order, so the page waits until there is one to see.
        const bool showsHeart = customer->seatTarget && customer->seatTarget->heartIcon->IsActive();
        if (GetParam().order && showsHeart)
            EXPECT_TRUE(customer->IsWaiting()) << "the page points at a heart beside an empty board";
    }
    std::erase_if(spokenOf, &Rect::IsEmpty);
    // With no rectangle left, the loops below would pass without a single comparison.
    ASSERT_THAT(spokenOf, testing::Not(testing::IsEmpty()));

    const GuidePlacement& guide = *Find<GuidePlacement>();
    for (const Rect& part : guide.Guide())
        for (const Rect& rect : spokenOf) EXPECT_TRUE(part.Intersection(rect).IsEmpty()) << "the guide hides it";
    // Nor may she, where the text or the window leaves her less room.
    const std::vector<Rect> kept = guide.KeptClear();
    // One clear area must hold the whole rectangle; two that cover it between them would not do.
    for (const Rect& rect : spokenOf)
        EXPECT_TRUE(std::ranges::any_of(kept, [&rect](const Rect& clear) { return clear.Contains(rect); }))
            << "the page lets the guide stand over it";
}

// The flags are top bar, customers and order; those left out are false, so the toss page speaks of
// customers only.
const SpokenOf PAGES[] = {
    {"tutorial_event_time", true, true},
    {"tutorial_event_heart_1", true, true, true},
    {"tutorial_event_heart_2", false, true, true},
    {"tutorial_event_toss", false, true},
    {"tutorial_event_violation", false, true},
    // The combo's introduction and its praise speak of the tips, the time and the goal.
    {"tutorial_01_08_step_1", true, true},
    {"tutorial_01_08_step_5", true, true},
};

INSTANTIATE_TEST_SUITE_P(AtFourToThree, EventPages, testing::ValuesIn(PAGES));

}  // namespace
}  // namespace sizzlyn
