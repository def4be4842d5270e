#pragma once

#include "engine/scene/Template.h"
#include "tutorials/events/GameEvent.h"
#include "tutorials/level/LevelPopups.h"

/// The explanations that interrupt a level.
namespace sizzlyn {

/// The first level with a condition.
class ConditionTutorial final : public GameEvent {
public:
    int condition = 1;
    Template<ConditionTutorialPanelController> conditionTutorialPrefab;

    void Handle(const Message& message) override;
};

/// The first level with a time limit.
class TimeLimitTutorial final : public GameEvent {
public:
    int limit = 1;
    Template<ConditionTutorialPanelController> conditionTutorialPrefab;

    void Handle(const Message& message) override;
};

/// Shows what broke a condition. Unlike the others it does so every time.
class ConditionViolateTutorial final : public GameEvent {
public:
    int condition = 1;
    Template<ConditionViolatePanelController> conditionViolateTutorialPrefab;

    void Handle(const Message& message) override;
};

/// The first customer of a level whose goal is hearts.
class HeartGoalTutorial final : public GameEvent {
public:
    Template<HeartTutorialPanel> heartTutorialPrefab;

    void Handle(const Message& message) override;
};

/// The first order of a dish.
class FoodTutorial final : public GameEvent {
public:
    int foodId = 1;
    Template<FoodTutorialPanel> foodTutorialPrefab;

    void Handle(const Message& message) override;
};

/// The first food that burns where that is allowed.
class FoodTossTutorial final : public GameEvent {
public:
    Template<FoodTossTutorialPanel> foodTossTutorialPrefab;

    void Handle(const Message& message) override;
};

}  // namespace sizzlyn
