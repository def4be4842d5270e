/*
 * Shows one level of the event list and passes its selection on to the selector. Init sets the
 * look at once, and a delayed step adds the key and lets the focused level select itself, which
 * also fills the card.
 */
#include "progression/events/EventLevelBtnController.h"

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/LevelDataController.h"
#include "progression/events/EventLevelSelectorController.h"

namespace sizzlyn {

void EventLevelBtnController::Init(int chapter, int index) {
    level = {chapter, index};
    levelIndex->SetText(std::to_string(index));

    const int frontier = EventDataController::instance->GetFrontierLevel(chapter);
    canInteract = index <= frontier;
    // With the frontier at 6, level 5 gets the first sprite, 6 the second and 7 the third, which
    // cannot be selected.
    cakeBackground->SetArt(cakeSprites[index < frontier ? 0 : index == frontier ? 1 : 2]);
    StartRoutine(DelayInit());
}

Routine EventLevelBtnController::DelayInit() {
    co_await Seconds(0.1);
    key->SetActive(EventDataController::instance->GetLevelState(level.chapter, level.id) > 0);
    if (level.id == Find<EventLevelSelectorController>()->GetFocusLevelIndex()) OnSelectLevel();
}

void EventLevelBtnController::OnSelectLevel() {
    if (!canInteract) return;
    LevelDataController::instance->LoadLevel(level.chapter, level.id);
    if (!LevelDataController::instance->currentLevel) return;
    Find<EventLevelSelectorController>()->OnSelectLevel(*this);
    // This must follow the selector's call, which takes the focus off the previous button. When
    // the same button is tapped again, that is this one.
    focusFrame->SetActive(true);
}

}  // namespace sizzlyn
