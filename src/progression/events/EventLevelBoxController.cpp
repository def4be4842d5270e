/*
 * Runs the key box in the level list. Whether it is full is settled once, at its start, and
 * decides what a tap does: preview the prize, or play the opening and have the selector pay. An
 * opened box destroys itself, and the selector lays out a new one with the next chunk.
 */
#include "progression/events/EventLevelBoxController.h"

#include <fmt/format.h>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "progression/events/EventCourse.h"
#include "progression/events/EventLevelSelectorController.h"
#include "progression/levels/LevelStart.h"

namespace sizzlyn {

void EventLevelBoxController::OnStart() {
    levelSelector = Find<EventLevelSelectorController>();
    const EventCourse course = EventCourse::Of(levelSelector->EventResId());
    isFull = course.IsBoxFull();
    shine->SetActive(isFull);
    keyCountText->SetText(fmt::format("{}/{}", course.keys, course.lastShown));
    // The selector copies the won level before it lays out the rows, so clearing it here does not
    // cost the list its scroll target.
    ForgetWonLevel();
}

void EventLevelBoxController::OnClickBox() {
    if (!isFull) {
        levelSelector->ShowPreview(levelSelector->EventResId());
    } else if (!std::exchange(hasClickOpenBox, true)) {
        StartRoutine(DelayOpenBox());
    }
}

Routine EventLevelBoxController::DelayOpenBox() {
    boxSkeleton->Play("click_open", false);
    PlaySfx(Sounds::BOX_OPEN);
    SpawnEffect(openBoxEffectPrefab, Position(), 1);
    co_await Seconds(0.8);
    levelSelector->OnClickOpenLevelBox();
    DestroyObject();
}

}  // namespace sizzlyn
