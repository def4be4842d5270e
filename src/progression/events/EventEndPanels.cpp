/*
 * Fills the end panels of an event level with the strip of its chunk, which is read afresh from
 * the event data each time. The win panel therefore has to record the level before it draws the
 * strip, while the lose panel changes no level state.
 */
#include "progression/events/EventEndPanels.h"

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/LevelDataController.h"
#include "play/level/GameController.h"

namespace sizzlyn {

void EventStrip::ShowChunkOf(LevelId level) const {
    EventDataController& events = *EventDataController::instance;
    const int next = events.GetNextLevel(level.chapter);
    // Steps back to the first level of the chunk: for level 8 that is 8 - 7 % 5 = 6, so the steps
    // show 6 to 10.
    int id = level.id - (level.id - 1) % EventCourse::CHUNK_LEVELS;
    for (const Step& step : steps) {
        const bool isWon = events.GetLevelState(level.chapter, id) > 0;
        // A won level never counts as next, since GetNextLevel answers the first level again once
        // all are won.
        const bool isNext = !isWon && id == next;
        step.number->SetText(std::to_string(id++));
        step.icon->SetArt(levelIconSprites[isWon ? 0 : isNext ? 1 : 2]);
        step.tick->SetActive(isWon);
        step.focusFrame->SetActive(isNext);
    }
    ShowEventTimeLeft(*countDownText, level.chapter);
}

void EventWinPanelController::Init(int /*goldCollected*/, int /*xpReward*/) {
    const LevelDataPtr& level = Game().levelData;
    // The level list reads this when it opens, and scrolls to the level just won.
    LevelDataController::instance->lastestPassedLevel = level;
    EventDataController::instance->SetLevelState(level->chapter, level->id, 1);
    strip.ShowChunkOf(level->Id());
    Show();
}

void EventLosePanel::Init(const LevelRun& run) {
    strip.ShowChunkOf(Game().levelData->Id());
    LosePanelController::Init(run);
}

}  // namespace sizzlyn
