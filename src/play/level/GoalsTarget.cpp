/*
 * Fills a card from the current level and lets one coroutine time its stay. The animation is
 * started but never asked whether it has ended: the card goes when `SECONDS` have passed, so its
 * length and that constant have to be changed together.
 */
#include "play/level/GoalsTarget.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "foundation/ui/panels/UIController.h"
#include "play/Descriptions.h"

namespace sizzlyn {

void GoalsTarget::OnStart() {
    const LevelData& level = *LevelDataController::instance->currentLevel;
    objectiveIcon->SetArt(IconOf(level.ObjectiveType()));
    objectiveText->SetText(std::to_string(level.Objective()));
    objectiveCaption->SetKey(DescriptionOf(level.ObjectiveType()), level.Objective());

    // Relies on `None` sorting below every real condition.
    const bool hasCondition = level.ConditionType() > ConditionKind::None;
    conditionTile->SetActive(hasCondition);
    if (hasCondition) {
        conditionIcon->SetArt(IconOf(level.ConditionType()));
        conditionCaption->SetKey(DescriptionOf(level.ConditionType()));
    }
    // A broken rule may hide the board, and the card with it, before the card has gone: the game starts all the same.
    StartRoutine(HoldBackKey(), WhileOff::RunsOn);
    anim->Play(ANIMATION);
}

Routine GoalsTarget::HoldBackKey() {
    UIController::instance->SetCanBack(false);
    co_await Seconds(SECONDS);
    // Released before the broadcast, so that a listener that takes the back key at the start of
    // the game keeps it. Destroying the card comes last, after the level's data has been sent.
    UIController::instance->SetCanBack(true);

    const LevelData& level = *LevelDataController::instance->currentLevel;
    Broadcast(TavroMessageType::OnGameStart,
              {static_cast<int>(level.ObjectiveType()), static_cast<int>(level.LimitType()),
               static_cast<int>(level.ConditionType()), level.chapter, level.id});
    DestroyObject();
}

}  // namespace sizzlyn
