/*
 * Holds the fixed table of walk-through scenes and looks them up by level. The table lives as long
 * as the program, so the span from All and the pointers from Of stay valid throughout. TutorialId
 * derives the save mark from the level alone, not from the row's place in the table.
 */
#include "foundation/data/content/TutorialScene.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "foundation/ui/flow/SceneNames.h"

namespace sizzlyn {
namespace {

// All exposes this order, so a new row belongs at its place by chapter, then level.
constexpr TutorialScene SCENES[] = {
    {{1, 1}, SceneNames::FIRST_TUTORIAL},
    {{1, 8}, "Restaurant19_2"},
    {{1, 10}, "Restaurant19_3"},
    {{1, 13}, "Restaurant19_4"},
    {{2, 1}, "Restaurant16_1"},
    {{2, 5}, "Restaurant16_2"},
    {{3, 1}, "Restaurant17_1"},
    {{3, 16}, "Restaurant17_2"},
    {{4, 1}, "Restaurant18_1"},
    {{4, 21}, "Restaurant18_2"},
    {{5, 1}, "Restaurant7_1"},
    {{5, 5}, "Restaurant7_2"},
    {{5, 15}, "Restaurant7_3"},
    {{6, 1}, "Restaurant8_1"},
    {{6, 5}, "Restaurant8_2"},
    {{6, 15}, "Restaurant8_4"},
    {{7, 1}, "Restaurant9_1"},
    {{7, 8}, "Restaurant9_2"},
    {{7, 30}, "Restaurant9_3"},
    {{8, 1}, "Restaurant10_1"},
    {{8, 5}, "Restaurant10_2"},
    {{9, 1}, "Restaurant2_1"},
    {{9, 3}, "Restaurant2_2"},
    {{10, 1}, "Restaurant3_1"},
    {{10, 5}, "Restaurant3_2"},
    {{10, 11}, "Restaurant3_3"},
    {{11, 1}, "Restaurant4_1"},
    {{11, 3}, "Restaurant4_2"},
    {{12, 1}, "Restaurant5_1"},
    {{12, 8}, "Restaurant5_2"},
    {{13, 1}, "Restaurant6_1"},
    {{14, 1}, "Restaurant11_1"},
    {{14, 3}, "Restaurant11_2"},
    {{15, 1}, "Restaurant12_1"},
    {{15, 5}, "Restaurant12_2"},
    {{15, 18}, "Restaurant12_3"},
    {{16, 1}, "Restaurant13_1"},
    {{17, 1}, "Restaurant14_1"},
};

}  // namespace

std::span<const TutorialScene> TutorialScene::All() {
    return SCENES;
}

const TutorialScene* TutorialScene::Of(LevelId level) {
    const TutorialScene* scene = std::ranges::find(SCENES, level, &TutorialScene::level);
    // A search without a match gives the end of the array, which must not be read, so it becomes
    // null.
    return scene != std::end(SCENES) ? scene : nullptr;
}

int TutorialScene::TutorialId() const {
    // Chapter 2, level 5 gives 111125. After 1111 an int has room for six more digits; with a
    // seventh, stoi throws.
    return std::stoi(fmt::format("1111{}{}", level.chapter, level.id));
}

}  // namespace sizzlyn
