/*
 * Draws one level's button from its saved progress and handles its selection. Init starts Settle,
 * which shows the key and lets the focused button select itself; the selector then calls
 * OnLostFocus on the button chosen before.
 */
#include "menus/levels/LevelBtnController.h"

#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "menus/levels/LevelSelectorController.h"

namespace sizzlyn {
namespace {

enum Cake { Played, Current, Locked };

}  // namespace

void LevelBtnController::Init(int newChapter, int newIndex) {
    chapter = newChapter;
    index = newIndex;
    levelSelector = Find<LevelSelectorController>();
    Owner().SetActive(true);
    levelIndex->SetText(std::to_string(index));

    const int frontier = DataController::instance->GetFrontierLevel(chapter);
    // With a frontier of 5, level 4 is Played, 5 Current and 6 Locked. The value also indexes
    // cakeSprites, so the two orders must match.
    const Cake cake = index < frontier ? Played : index == frontier ? Current : Locked;
    canInteract = cake != Locked;
    cakeBackground->SetArt(cakeSprites[cake]);
    bgStar->SetActive(cake != Played);

    DataController& data = *DataController::instance;
    const int state = data.GetLevelState(chapter, index);
    const bool isExtraJob = state == MAX_LEVEL_STATE && data.extraJobData.IsExtraJob(chapter, index);
    extraJobslevel->SetActive(isExtraJob);
    // Shows one object at most: state 2 lights stars[1] alone, and state 0 none.
    for (int wins = 1; const auto& star : stars) star->SetActive(wins++ == state && !isExtraJob);

    StartRoutine(Settle());
}

Routine LevelBtnController::Settle() {
    // The wait lets OnClickOpenLevelBox set its new focus after LayOut has already run Init.
    co_await Seconds(0.1f);
    key->Owner().SetActive(canInteract && !DataController::instance->IsKeyGranted(chapter, index));
    if (index == levelSelector->GetFocusLevelIndex()) OnSelectLevel();
}

void LevelBtnController::OnSelectLevel() {
    if (!canInteract) return;

    // Loading comes first because the selector dereferences currentLevel.
    LevelDataController::instance->LoadLevel(chapter, index);
    if (!LevelDataController::instance->currentLevel) return;

    levelSelector->OnSelectLevel(*this);
    key->Play("shake", true);
    focusFrame->SetActive(true);
}

void LevelBtnController::OnLostFocus() const {
    key->Play("idle", true);
    focusFrame->SetActive(false);
}

}  // namespace sizzlyn
