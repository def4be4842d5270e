/*
 * Puts the game straight into a level. Each entry point first has `RequireLevel` confirm the
 * level, then picks the scene, and `Enter` makes the level current and loads that scene, either at
 * once or by way of the loading scene. The checks come before anything is changed, so a level or
 * scene that does not exist leaves the game where it was.
 */
#include "tools/driver/OpenLevel.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/scene/SceneManager.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/TutorialScene.h"
#include "foundation/ui/flow/SceneController.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {
namespace {

void RequireLevel(LevelId level) {
    // The controllers are used without further checks from here on, so this has to come first.
    if (!DataController::instance || !DataController::instance->IsLoaded()) throw DriverError("no save is loaded yet");
    const LevelDataPtr table = IsEventChapter(level.chapter)
                                   ? LevelDataController::GetEventLevelData(level.chapter, level.id)
                                   : LevelDataController::instance->GetLevelData(level.chapter, level.id);
    // A table alone is not enough: the chapter's restaurant must exist too, as the callers ask for
    // its scene next.
    if (!table || !ProgressOf(level.chapter).GetRestaurantById(level.chapter)) {
        throw DriverError(fmt::format("there is no level {}-{}", level.chapter, level.id));
    }
}

enum class Way { AtOnce, ThroughLoading };

/// Without a table of its own, the level has the built-in one.
void Enter(Driver& game, LevelId level, std::string_view scene, LevelDataPtr table = nullptr, Way way = Way::AtOnce) {
    if (!Scenes().IsRegistered(scene)) throw DriverError(fmt::format("there is no scene {}", scene));
    // A change of scene that is under way would end by replacing this one.
    game.AdvanceUntil([] { return !SceneController::instance->IsChangingScene(); });

    ProgressOf(level.chapter).currentChapter = level.chapter;
    LevelDataController::instance->LoadLevel(level.chapter, level.id);
    // Must follow `LoadLevel`, so that the custom table is the one left current.
    if (table) LevelDataController::instance->currentLevel = std::move(table);
    // Otherwise a scale left by the scene before would carry over into the level.
    Time::SetScale(1);
    if (way == Way::AtOnce) {
        game.LoadScene(scene);
    } else {
        // This only begins the change, so the wait is needed before the caller can count on the
        // scene.
        SceneController::instance->LoadScene(scene, false);
        game.WaitForScene(scene);
    }
}

}  // namespace

void OpenLevel(Driver& game, LevelId level) {
    RequireLevel(level);
    Enter(game, level, ProgressOf(level.chapter).GetGamePlayScene(level.chapter));
}

void WalkIntoLevel(Driver& game, LevelId level) {
    RequireLevel(level);
    Enter(game, level, ProgressOf(level.chapter).GetGamePlayScene(level.chapter), nullptr, Way::ThroughLoading);
}

void OpenCustomLevel(Driver& game, const LevelData& level) {
    // Even a custom table must carry the chapter and number of an existing level.
    RequireLevel(level.Id());
    Enter(game, level.Id(), ProgressOf(level.chapter).GetGamePlayScene(level.chapter),
          std::make_shared<LevelData>(level));
}

void OpenTutorial(Driver& game, LevelId level) {
    RequireLevel(level);
    const TutorialScene* tutorial = TutorialScene::Of(level);
    // Thrown before `Enter`, while nothing has changed.
    if (!tutorial) throw DriverError(fmt::format("level {}-{} has no tutorial", level.chapter, level.id));
    Enter(game, level, tutorial->sceneName);
}

}  // namespace sizzlyn
