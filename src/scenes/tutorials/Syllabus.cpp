/*
 * Decides which lesson a tutorial scene gets and which dishes it shows, then registers a builder
 * for the scene. The dishes unlocked by that level are ranked best first; the lesson fixed for the
 * level, or else the best of the general ones, takes the first dish that passes each of its tests.
 * Planning happens at registration, while attaching waits until the builder runs.
 */
#include "scenes/tutorials/Syllabus.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/scene/SceneManager.h"
#include "foundation/data/content/TutorialScene.h"
#include "scenes/tutorials/Classroom.h"

namespace sizzlyn {
namespace {

using namespace Lessons;

struct SyllabusRow {
    LevelId level;
    const Lesson* lesson = nullptr;
};

// clang-format off
constexpr SyllabusRow SYLLABUS[] = {
    {{1, 1}, &FIRST_PLAY}, {{1, 8}, &COMBO}, {{1, 10}, &ICE_CREAM_BOOSTER}, {{1, 13}, &PUDDING},
    {{2, 1}, &HOT_DOG}, {{2, 5}, &TAP_STARTED},
    {{3, 1}, &PIZZA}, {{3, 16}, &CHEESECAKE},
    {{4, 1}, &STEAMERS}, {{4, 21}, &KING_CRAB},
    {{5, 1}, &BASIC}, {{5, 5}, &BIN_FED}, {{5, 15}, &BIN_FED},
    {{8, 1}, &GRILL_AND_DRINK},
    {{9, 1}, &BURGER}, {{9, 3}, &TAP_STARTED},
    {{10, 1}, &ICE_CREAM},
    {{12, 1}, &FOIE_GRAS}, {{12, 8}, &MAIN_AND_SIDE},
    {{13, 1}, &CAKE_AND_MOUSSE},
    {{14, 1}, &APPLE_PIE},
};
// clang-format on

/// A tutorial scene that is not listed above has whichever of these can show the newest dish.
constexpr std::array GENERAL_LESSONS{&BASIC, &BURGER, &BIN_FED, &TAP_STARTED};

/// The newer the better; then what customers really order, and then what has more to show.
auto Merit(const KitchenPlan& plan, const Recipe& dish) {
    // Tuples compare from the left: a dish of size 2 unlocked at level 5 beats one of size 4 from
    // level 3.
    return std::tuple(plan.UnlockLevel(dish), std::ranges::find(plan.recipes, dish) != plan.recipes.end(), dish.size());
}

// Needs the list in falling order of merit, since it takes the first match. One test without a
// match rejects the whole lesson.
std::optional<PlannedLesson> Fit(const Lesson& lesson, const KitchenPlan& plan, const std::vector<Recipe>& bestFirst) {
    PlannedLesson planned{&lesson};
    for (const Lesson::DishTest suits : lesson.dishes) {
        const auto dish = std::ranges::find_if(bestFirst, [&](const Recipe& recipe) { return suits(plan, recipe); });
        if (dish == bestFirst.end()) return std::nullopt;
        planned.dishes.push_back(*dish);
    }
    return planned;
}

}  // namespace

std::optional<PlannedLesson> PlanLesson(const KitchenPlan& plan, int level) {
    std::vector<Recipe> dishes = plan.Dishes();
    std::erase_if(dishes, [&](const Recipe& dish) { return plan.UnlockLevel(dish) > level; });
    std::ranges::stable_sort(dishes, std::greater(), [&plan](const Recipe& dish) { return Merit(plan, dish); });

    const SyllabusRow* row = std::ranges::find(SYLLABUS, LevelId{plan.chapter, level}, &SyllabusRow::level);
    // A level in the table does not fall back on the general lessons: when its own does not fit,
    // the result is empty.
    if (row != std::end(SYLLABUS)) return Fit(*row->lesson, plan, dishes);

    std::optional<PlannedLesson> best;
    for (const Lesson* lesson : GENERAL_LESSONS) {
        const std::optional<PlannedLesson> planned = Fit(*lesson, plan, dishes);
        // Reads the first dish, so a general lesson needs at least one test. On a tie the earlier
        // lesson stays, such as BASIC when BURGER picks the same dish.
        if (planned && (!best || Merit(plan, planned->dishes[0]) > Merit(plan, best->dishes[0]))) best = planned;
    }
    return best;
}

void RegisterTutorialScenes() {
    for (const TutorialScene& scene : TutorialScene::All()) {
        const KitchenPlan* plan = FindKitchen(scene.level.chapter);
        const std::optional<PlannedLesson> planned = plan ? PlanLesson(*plan, scene.level.id) : std::nullopt;
        if (!planned) continue;

        // The builder owns a copy of the planned dishes, which attach sees through a span; the
        // kitchen plan is held by pointer and must outlive the builder. The Classroom is gone once
        // attach returns.
        Scenes().Register(scene.sceneName, [plan, planned](Object& root) {
            planned->lesson->attach(Classroom(root, *plan), planned->dishes);
        });
    }
}

}  // namespace sizzlyn
