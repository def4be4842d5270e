/*
 * Runs coroutines, tweens and easing curves and checks what they leave behind. The actor's
 * coroutines append to one string, so its contents show which steps ran and in what order. A test
 * starts work on the actor, moves time on by frames or seconds, and then compares the string, a
 * handle or the values that a tween passed on.
 */
#include <thread>

#include "engine/routine/Pending.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

struct Actor : Component {
    // Both parameters are taken by value, so the coroutine frame keeps its own copies while it is
    // suspended.
    Routine Say(char word, Wait wait) {
        co_await wait;
        said += word;
    }

    Routine Scene() {
        said += '<';
        co_await Say('r', RealSeconds(0.5));
        co_await Say('g', Seconds(0.5));
        said += '>';
    }

    Routine Leave() {
        co_await NextFrame();
        Owner().SetActive(false);
        said += "bye";
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Routine After(Routine inner) {
        co_await inner;
        said += " and more";
    }

    Routine Receive(Pending<char> answer) { said += co_await answer; }

    std::string said;
};

struct RoutineTest : EngineTest {
    Actor& actor = Spawn<Actor>();
};

TEST_F(RoutineTest, RunsItsFirstStepAtOnceAndKeepsEachClock) {
    Time::SetScale(0);
    const RoutineHandle run = actor.StartRoutine(actor.Scene());
    EXPECT_EQ(actor.said, "<");
    Advance(5);
    EXPECT_EQ(actor.said, "<r");

    Time::SetScale(1);
    // Half a second of game time is 30 frames at 60 a second, so after 29 the routine still waits.
    // The five seconds spent frozen counted for 'r' but not for 'g'.
    Step(29);
    EXPECT_TRUE(run.IsRunning());
    Step();
    EXPECT_EQ(actor.said, "<rg>");
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(RoutineTest, SwitchingOffEndsARoutineForGoodButLetsItFinishItsStep) {
    // Leave switches its own object off in mid-step and still adds "bye", but After, which waits
    // on it, never gets to add " and more".
    actor.StartRoutine(actor.After(actor.Leave()));
    actor.StartRoutine(actor.Say('x', Seconds(0.2)));
    Step();
    // Switching on again revives nothing: the second that follows is longer than the 0.2 that 'x'
    // was waiting for, yet no 'x' appears.
    actor.Owner().SetActive(true);
    Advance(1);
    EXPECT_EQ(actor.said, "bye");
}

TEST_F(RoutineTest, ARoutineThatRunsOnOutlivesSwitchingOffButNotAStopOrItsComponent) {
    actor.StartRoutine(actor.Say('a', Seconds(0.2)), WhileOff::RunsOn);
    actor.StartRoutine(actor.Say('x', Seconds(0.2)));
    actor.Owner().SetActive(false);
    actor.StartRoutine(actor.Say('b', Seconds(0.3)), WhileOff::RunsOn);
    Advance(1);
    EXPECT_EQ(actor.said, "ab");

    actor.StartRoutine(actor.Say('c', Seconds(0.2)), WhileOff::RunsOn);
    actor.StopAllRoutines();
    Advance(1);
    EXPECT_EQ(actor.said, "ab");

    // What the actor would say is gone with it, so the handle tells.
    const RoutineHandle last = actor.StartRoutine(actor.Say('d', Seconds(0.5)), WhileOff::RunsOn);
    actor.DestroyObject();
    Step();
    EXPECT_FALSE(last.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    actor.StartRoutine(actor.After(actor.Fail()));
    Step(3);
    errors.Expect("boom");
    EXPECT_EQ(actor.said, "");
}

TEST_F(RoutineTest, AWorkersResultArrivesInALaterFrameOrNotAtAll) {
    const Pending<char> early, late;
    // The join makes the value arrive before Receive even starts, and still `said` stays empty
    // until the next frame.
    std::jthread(early.Receiver(), 'a').join();
    actor.StartRoutine(actor.Receive(early));
    actor.StartRoutine(actor.Receive(late));
    EXPECT_EQ(actor.said, "");
    Step();
    EXPECT_EQ(actor.said, "a");

    actor.DestroyObject();
    Step();
    // The routine that waited for this value went with its actor, so here the receiver is called
    // with nobody left to tell.
    std::jthread(late.Receiver(), 'b').join();
    Step();
}

TEST_F(RoutineTest, ATweenEndsOnItsTargetAndAKeyReplacesOnlyItsOwners) {
    Actor& other = Spawn<Actor>();
    float replaced = 0, kept = 0, winner = 0;
    actor.StartTween(0.0f, 1.0f, 1, Ease::Linear, [&](float v) { replaced = v; }).Keyed("hop");
    // BackOut overshoots its target on the way, so the exact comparison with 0.3 below shows that
    // the last call passes the target itself.
    other.StartTween(0.0f, 0.3f, 1, Ease::BackOut, [&](float v) { kept = v; }).Keyed("hop");
    Advance(0.5);
    actor.StartTween(5.0f, 7.0f, 0.1f, Ease::QuintIn, [&](float v) { winner = v; }).Keyed("hop").Then([&] {
        actor.said += '!';
    });
    EXPECT_EQ(winner, 5);
    Advance(1);

    // A replaced tween stays where it was, here halfway through its second, and does not jump to
    // its end.
    EXPECT_NEAR(replaced, 0.5f, 1e-3);
    EXPECT_EQ(kept, 0.3f);
    EXPECT_EQ(winner, 7);
    EXPECT_EQ(actor.said, "!");
}

TEST(Ease, EveryCurveIsContinuousAndTheNamesMatch) {
    // The loop counts through the enumerators as integers, so it covers just those from SineIn to
    // BounceOut and needs them to be consecutive.
    for (int ease = static_cast<int>(Ease::SineIn); ease <= static_cast<int>(Ease::BounceOut); ++ease)
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(Eased(Ease{ease}, t), Eased(Ease{ease}, t + 0.001f), 0.02f) << ease << " at " << t;

    // QuintOut is 1 - (1 - t)^5, which at one half gives 1 - 1/32.
    EXPECT_FLOAT_EQ(Eased(Ease::QuintOut, 0.5f), 31.0f / 32);
    EXPECT_FLOAT_EQ(Eased(Ease::QuadIn, 0.5f), 0.25f);
    EXPECT_EQ(EaseNamed("BounceOut"), Ease::BounceOut);
}

}  // namespace
}  // namespace sizzlyn
