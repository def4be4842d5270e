/*
 * Checks scene changes made through the SceneController: the loading bar in between, changes that
 * interrupt each other, a scene that does not exist and the optional save. The fixture registers a
 * loading scene with a real bar and two empty scenes to go to. Finish advances the game until the
 * controller reports that no change is running.
 */
#include <gmock/gmock.h>

#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ui/flow/LoadingSceneController.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SplashController.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class SceneControllerTest : public FoundationTest {
protected:
    SceneControllerTest() {
        Scenes().Register(SceneNames::LOADING, [](Object& root) {
            root.Add<LoadingSceneController>().loadingForground = root.AddChild("Fill").Add<Image>();
            root.Get<LoadingSceneController>()->UpdateLoadingBar(0);
        });
        for (const char* name : {"Cafe", "Diner"}) Scenes().Register(name, [](Object&) {});
    }

    // A failed assertion in here ends only this function; the calling test goes on.
    void Finish() {
        ASSERT_TRUE(AdvanceUntil([&] { return !scenes.IsChangingScene(); }));
    }

    SceneController& scenes = *SceneController::instance;
};

TEST_F(SceneControllerTest, AFrozenGameChangesSceneBehindARisingBar) {
    Time::SetScale(0);
    scenes.LoadScene("Cafe", false);

    std::vector<float> shown;
    ASSERT_TRUE(AdvanceUntil([&] {
        if (const auto* screen = Find<LoadingSceneController>()) {
            const float fill = screen->loadingForground->fillAmount;
            // Keeps a value only when it differs from the last, so the list does not depend on how
            // many frames each step lasts.
            if (shown.empty() || fill != shown.back()) shown.push_back(fill);
            // The bar may pass the half only once the new scene is active.
            EXPECT_TRUE(fill <= 0.5f || Scenes().ActiveName() == "Cafe");
        }
        return !scenes.IsChangingScene();
    }));
    EXPECT_THAT(shown, ElementsAre(0, 0.5f, 0.82f, FloatEq(0.88f), FloatEq(0.94f), 1));
    EXPECT_THAT(Scenes().LoadedNames(), ElementsAre("Cafe"));
}

TEST_F(SceneControllerTest, ASceneBeforeTheSplashGivesWayToIt) {
    Scenes().Register(SceneNames::SPLASH, [](Object&) {});
    auto& splash = Spawn<SplashController>();
    splash.StartRoutine(splash.DelayLoadLogin());
    // The delay lies between 1.4 and 1.6 seconds.
    Advance(1.4);
    EXPECT_NE(Scenes().ActiveName(), SceneNames::SPLASH);
    Advance(0.2);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::SPLASH);
}

TEST_F(SceneControllerTest, ASecondChangeAtAnyMomentLeavesJustTheLastSceneAskedFor) {
    // Lets the second request arrive 0 to 49 frames after the first, so that it meets the change
    // at its different stages. From the second round on, each round starts in the scene that the
    // last one left.
    for (int frames = 0; frames < 50; ++frames) {
        scenes.LoadScene("Cafe", false);
        Step(frames);
        scenes.LoadScene("Diner", false);
        Finish();
        ASSERT_THAT(Scenes().LoadedNames(), ElementsAre("Diner")) << frames;
        ASSERT_EQ(Scenes().ActiveName(), "Diner");
    }
}

TEST_F(SceneControllerTest, AnUnknownSceneLeavesThePresentOneLoaded) {
    scenes.LoadScene("Nowhere", false);
    Advance(1);
    errors.Expect("Nowhere");
    EXPECT_THAT(Scenes().LoadedNames(), ElementsAre("Test"));
}

TEST_F(SceneControllerTest, SavesOnlyWhenAskedTo) {
    Advance(1);  // for the new save's own first write
    for (const bool saveData : {false, true}) {
        // Serves as a marker: only a save gives it another value.
        Data().gameData.SaveTime = 0;
        scenes.LoadScene("Cafe", saveData);
        Finish();
        EXPECT_EQ(Data().gameData.SaveTime != 0, saveData);
    }
}

}  // namespace
}  // namespace sizzlyn
