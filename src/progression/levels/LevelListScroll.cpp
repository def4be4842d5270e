/*
 * Turns a level number into a scroll offset and moves the list there frame by frame. ScrollTo only
 * sets the target; OnUpdate does the moving.
 */
#include "progression/levels/LevelListScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/widgets/ScrollView.h"
#include "progression/levels/LevelRows.h"

namespace sizzlyn {
namespace {

constexpr float NEAR_ENOUGH = 20;

}  // namespace

int LevelListScroll::OffsetOf(int level, int rowCount) {
    const int row = (level - 1) / LEVELS_PER_ROW;
    // Tested first, so that the last two rows share the bottom offset. Of six rows, level 15 is in
    // row 4 and gives 227 * 3 + 14 = 695; level 8, in row 2, gives 241.
    if (rowCount >= ROWS_IN_VIEW && row >= rowCount - 2) return ROW_PITCH * (rowCount - ROWS_IN_VIEW) + TOP_MARGIN;
    return row < 2 ? 0 : ROW_PITCH * (row - 1) + TOP_MARGIN;
}

void LevelListScroll::ScrollTo(int offset) {
    targetScrollValue = offset;
    isScrollDirty = true;
}

void LevelListScroll::OnUpdate() {
    if (!isScrollDirty) return;

    float& offset = view->content->localPosition.y;
    const float way = static_cast<float>(targetScrollValue) - offset;
    const float distance = std::abs(way);
    // A drag ends the glide for good, and arrival leaves it up to 20 pixels off the target.
    isScrollDirty = distance > NEAR_ENOUGH && !view->IsDragged();
    if (!isScrollDirty) return;

    // From 1000 pixels away it moves at 2000 a second, and below 300 at the slowest speed. Capping
    // the step at the distance prevents overshooting.
    const float step = std::max(slowestSpeed, 2 * distance) * Time::Delta();
    offset += std::copysign(std::min(step, distance), way);
}

}  // namespace sizzlyn
