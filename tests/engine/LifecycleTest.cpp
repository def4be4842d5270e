/*
 * Tests the order in which components are created, started, updated and destroyed, and what is cut
 * off when they go. A Diarist writes each hook it gets into a diary shared with the fixture, and
 * Read empties that diary, so a test sees only what happened since it last looked. Scene loads and
 * the end of destroyed objects wait for a Step, so tests act, step and then read. The last test
 * replays a random scene in fresh engines to compare seeds.
 */
#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/core/Signal.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Singleton.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Not a component itself; it lets the tests search by an interface.
struct IMarked {
    virtual ~IMarked() = default;
};

struct Diarist : Component, IMarked {
    explicit Diarist(std::shared_ptr<Diary> diary) : diary(std::move(diary)) {}

    void OnCreate() override { diary->push_back("create" + setting); }
    void OnEnable() override { diary->push_back("enable"); }
    void OnStart() override { diary->push_back("start" + setting); }
    void OnUpdate() override { diary->push_back("update"); }
    void OnDisable() override { diary->push_back("disable"); }
    void OnDestroy() override { diary->push_back("destroy"); }

    // Shared, so that the destroy entry has somewhere to go whichever of component and fixture
    // ends first.
    std::shared_ptr<Diary> diary;
    std::string setting;
};

struct Manager : Component, Singleton<Manager> {
    void OnCreate() override { ClaimInstance(Lifetime::App); }
};

struct LifecycleTest : EngineTest {
    Diary Read() { return std::exchange(*diary, {}); }

    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
};

TEST_F(LifecycleTest, ATemplateIsWiredBeforeCreationAndInitialisedBeforeStart) {
    const Template<Diarist> recipe = [&](Object& parent) -> Diarist& {
        auto& made = parent.AddChild("Made").Add<Diarist>(diary);
        made.setting = ":wired";
        return made;
    };
    const Ref<Diarist> made = recipe.Instantiate();
    // Create has already run by now, while start waits for the Step, so only start sees this
    // value.
    made->setting = ":init";
    Step();
    EXPECT_THAT(Read(), ElementsAre("create:wired", "enable", "start:init", "update"));

    made->DestroyObject();
    EXPECT_TRUE(made) << "it can be read until the frame ends";
    Step();
    EXPECT_THAT(Read(), ElementsAre("disable", "destroy"));
    EXPECT_FALSE(made);
    // Once the frame has ended, using the Ref throws instead of reaching for an object that is
    // gone.
    EXPECT_THROW(made->Position(), std::logic_error);
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedWhenFirstShownAndStartsOnce) {
    Object& parent = Root().AddChild("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Diarist>(diary);
    Step();
    EXPECT_THAT(Read(), IsEmpty());
    EXPECT_EQ(Find<IMarked>(), nullptr);

    // Only the first showing brings create and start; the second brings enable alone before the
    // update.
    for (const bool active : {true, false, true}) {
        parent.SetActive(active);
        Step();
    }
    EXPECT_THAT(Read(), ElementsAre("create", "enable", "start", "update", "disable", "enable", "update"));
    EXPECT_NE(Find<IMarked>(), nullptr);
}

TEST_F(LifecycleTest, FindingGoesByAgeAcrossSubclassesAndSkipsTheDestroyed) {
    struct Heir : Diarist {
        using Diarist::Diarist;
    };
    EXPECT_EQ(Find<Diarist>(), nullptr);
    Diarist& first = Spawn<Heir>(diary);
    Diarist& second = Spawn<Diarist>(diary);
    Diarist& third = Spawn<Heir>(diary);
    EXPECT_THAT(FindAll<Diarist>(), ElementsAre(&first, &second, &third));

    first.DestroyObject();
    // The search leaves the first one out at once, though no frame has ended yet.
    EXPECT_EQ(Find<Diarist>(), &second);
}

TEST_F(LifecycleTest, NothingOfADestroyedObjectEverRuns) {
    struct Busy : Component {
        Routine Tick(int* count) {
            // It counts after each wait, so a routine that is never resumed adds nothing.
            for (;; ++*count) co_await NextFrame();
        }
    };
    int count = 0;
    Signal<> signal;
    Busy& busy = Root().AddChild("Parent").AddChild("Child").Add<Busy>();
    busy.StartRoutine(busy.Tick(&count));
    busy.StartTween(0.1f, Ease::Linear, [&](float) { ++count; }).Then([&] { ++count; });
    busy.After(0, [&] { ++count; });
    signal.Connect(busy, [&] { ++count; });
    const auto callback = busy.Guard([&] { ++count; });
    // Whatever ran during the set-up is left out; only calls after the destruction count.
    count = 0;

    busy.Owner().Parent()->Destroy();
    for (int frame = 0; frame < 20; ++frame) {
        signal.Emit();
        callback();
        Step();
    }
    EXPECT_EQ(count, 0);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsHook) {
    struct Faulty : Component {
        void OnStart() override { throw std::runtime_error("boom"); }
    };
    Root().AddChild("Oven").Add<Faulty>();
    Spawn<Diarist>(diary);
    Step();
    errors.Expect("Faulty on Test/Oven failed in start: boom");
    // The Diarist was added after the faulty object, and its update still runs in the same frame.
    EXPECT_THAT(Read(), testing::Contains("update"));
}

TEST_F(LifecycleTest, TheFirstManagerSurvivesLoadsAndLaterOnesGo) {
    Scenes().Register("Menu", [](Object& root) { root.AddChild("Manager").Add<Manager>(); });
    Scenes().Register("Extra", [](Object&) {});
    Scenes().Load("Menu");
    Step();
    const Ref<Manager> first = Manager::instance;

    Scenes().LoadAdditive("Extra");
    Step();
    EXPECT_THAT(Scenes().LoadedNames(), ElementsAre("Menu", "Extra"));
    EXPECT_EQ(Scenes().ActiveName(), "Menu");

    Scenes().Load("Menu");
    // A load of an unknown scene logs an error and leaves the request for Menu standing.
    Scenes().Load("Nowhere");
    Step();
    errors.Expect("Nowhere");
    EXPECT_THAT(Scenes().LoadedNames(), ElementsAre("Menu"));
    // The second Menu brought a Manager of its own, which gave way to the first.
    EXPECT_THAT(FindAll<Manager>(), ElementsAre(first.Get()));
}

/// Fifty frames of a scene that spawns, moves and destroys things at random, as one text.
std::string PlayAtRandom(std::uint64_t seed) {
    struct Breeder : Component {
        void OnUpdate() override {
            const float x = Rng().Range(-1.0f, 1.0f);
            StartTween(0.0f, x, 0.2f, Ease::QuadOut, [this](float value) { Owner().localPosition.x = value; });
            // Children breed as well and draw random numbers of their own, so one change in the
            // order of updates alters the trace from there on.
            if (Rng().Range(0, 12) == 0) Owner().AddChild("Child").Add<Breeder>().Owner().DestroyAfter(0.3f);
        }
    };
    // Declared first, so that the folder goes only after the engine and the platform that use it.
    const TempDir folder;
    Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path(), .seed = seed});
    Engine engine(platform);
    ActiveSceneRoot().AddChild("First").Add<Breeder>();

    std::string trace;
    for (int frame = 0; frame < 50; ++frame) {
        engine.Step(1.0f / 60);
        for (const Breeder* breeder : FindAll<Breeder>()) trace += std::to_string(breeder->Position().x);
    }
    return trace;
}

TEST(Replay, OneSeedReplaysExactlyInANewEngine) {
    EXPECT_EQ(PlayAtRandom(7), PlayAtRandom(7));
    // Without this, a trace that ignored the seed would pass.
    EXPECT_NE(PlayAtRandom(7), PlayAtRandom(8));
}

}  // namespace
}  // namespace sizzlyn
