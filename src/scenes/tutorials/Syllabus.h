#pragma once

#include <optional>
#include <vector>

#include "foundation/data/content/LevelId.h"
#include "scenes/tutorials/Lessons.h"

/// Which walk-through each tutorial scene has, and which dishes it shows.
namespace sizzlyn {

struct PlannedLesson {
    const Lesson* lesson = nullptr;
    std::vector<Recipe> dishes;
};

/// A lesson shows the newest dishes that suit it. Nothing when the kitchen has none by that level.
std::optional<PlannedLesson> PlanLesson(const KitchenPlan& plan, int level);

/// Registers the scene of each `TutorialScene` for which there is a lesson.
void RegisterTutorialScenes();

}  // namespace sizzlyn
