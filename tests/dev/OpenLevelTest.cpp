/*
 * Tests the shortcuts that take a driven game to a level or a tutorial, either directly or by way
 * of the loading scene. The fixture waits for the login scene, then swaps in a remote config with
 * three sample levels and registers empty scenes for them to open. The save has to be loaded
 * before a level is opened; without it the tests expect a DriverError.
 */
#include <memory>

#include "engine/Host.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/DataController.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/Journey.h"
#include "tests/support/SampleContent.h"
#include "tools/driver/OpenLevel.h"

namespace sizzlyn {
namespace {

/// At the login scene, with sample levels and empty scenes in place of the real kitchens.
struct OpenLevelTest : Journey {
    OpenLevelTest() {
        game.WaitForScene(SceneNames::LOGIN);
        auto remote = std::make_unique<FakeRemoteConfig>();
        for (const LevelId level : {LevelId{2, 2}, LevelId{2, 5}, LevelId{51, 3}}) {
            remote->active[level.TableKey()] = ToJson(SampleLevel(level.chapter, level.id));
        }
        // The levels are filled in before this move, since the pointer is empty afterwards.
        Host().remoteConfig = std::move(remote);
        for (const char* scene : {"Restaurant19_1", "Restaurant16", "Restaurant16_2", "EventPizzaFestival"}) {
            Scenes().Register(scene, [](Object&) {});
        }
    }

    static LevelId CurrentLevel() { return LevelDataController::instance->currentLevel->Id(); }
};

TEST_F(OpenLevelTest, EntersMainEventAndTutorialScenesOnceTheSaveIsLoaded) {
    EXPECT_THROW(OpenLevel(game, {2, 2}), DriverError);
    DataController::instance->LoadData();

    OpenLevel(game, {2, 2});
    game.Advance(2);
    EXPECT_EQ(Scenes().ActiveName(), "Restaurant16") << "the start-up's own change of scene must not replace it";
    EXPECT_EQ(DataController::instance->currentChapter, 2);

    OpenTutorial(game, {2, 5});
    EXPECT_EQ(Scenes().ActiveName(), "Restaurant16_2");

    OpenLevel(game, {51, 3});
    EXPECT_EQ(Scenes().ActiveName(), "EventPizzaFestival");
    // Chapter 51 belongs to an event, so the event controller keeps its number.
    EXPECT_EQ(EventDataController::instance->currentChapter, 51);

    // Level 99 is not in the config, and level 2 is refused as a tutorial; both refusals must
    // leave the level opened last in place.
    EXPECT_THROW(OpenLevel(game, {2, 99}), DriverError);
    EXPECT_THROW(OpenTutorial(game, {2, 2}), DriverError);
    EXPECT_EQ(CurrentLevel(), (LevelId{51, 3}));
}

TEST_F(OpenLevelTest, WalksIntoALevelBehindTheLoadingScene) {
    DataController::instance->LoadData();
    bool hasShownLoading = false;
    Scenes().Register(SceneNames::LOADING, [&hasShownLoading](Object&) { hasShownLoading = true; });

    WalkIntoLevel(game, {2, 2});
    EXPECT_TRUE(hasShownLoading);
    // The loading scene was shown on the way and has to be gone by now.
    EXPECT_EQ(Scenes().LoadedNames(), std::vector<std::string>{"Restaurant16"});
    EXPECT_EQ(CurrentLevel(), (LevelId{2, 2}));
    EXPECT_THROW(WalkIntoLevel(game, {2, 99}), DriverError);
}

}  // namespace
}  // namespace sizzlyn
