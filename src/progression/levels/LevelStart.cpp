/*
 * Takes the price of a level and picks the scene it starts in. StartLevel checks the energy before
 * it changes anything, then settles the scene, charges, saves and loads, in that order.
 */
#include "progression/levels/LevelStart.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/TutorialScene.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"

namespace sizzlyn {
namespace {

constexpr LevelId PUDDING_LESSON{1, 13};
constexpr int FREE_PUDDINGS = 3;

/// Answers false when the player has had them.
bool GiveFreePuddings(DataController& data) {
    // The claim is recorded together with the gift, so the puddings are given only once.
    if (data.HasClaimFree(ItemType::Pudding)) return false;

    data.AddItem(ItemType::Pudding, FREE_PUDDINGS);
    data.ClaimFree(ItemType::Pudding);
    return true;
}

/// Marks the level's walk-through as seen.
std::string TakeSceneOf(LevelId level, DataController& data) {
    const TutorialScene* tutorial = TutorialScene::Of(level);
    // The order of these tests matters. GiveFreePuddings changes the player's items, so it comes
    // last and runs only for the pudding level when all else holds. If the puddings were claimed
    // before, that level goes to its usual kitchen.
    const bool isLesson =
        tutorial && tutorial->sceneName != SceneNames::FIRST_TUTORIAL && Scenes().IsRegistered(tutorial->sceneName) &&
        data.HasRestaurantTutorial(tutorial->TutorialId()) && (level != PUDDING_LESSON || GiveFreePuddings(data));
    return isLesson ? std::string(tutorial->sceneName) : ProgressOf(level.chapter).GetGamePlayScene(level.chapter);
}

}  // namespace

void ForgetWonLevel() {
    LevelDataController::instance->lastestPassedLevel = nullptr;
    LevelDataController::instance->collectedGold = 0;
}

bool StartLevel(LevelId level) {
    DataController& data = *DataController::instance;
    // Read once, so that the check and the charge agree. With unlimited energy, a player at 0 may
    // start and pays nothing.
    const bool isFree = data.IsUnlimitedEnergy();
    if (!isFree && data.Energy() < 1) return false;

    // Comes after the energy check, because it can hand out puddings, and before the save, which
    // then includes them.
    const std::string scene = TakeSceneOf(level, data);
    if (!isFree) data.SetEnergy(data.Energy() - 1);
    for (const int booster : LevelDataController::instance->items) data.UseItem(booster, 1);

    data.SaveData(true);
    SceneController::instance->LoadScene(scene, true);
    return true;
}

}  // namespace sizzlyn
