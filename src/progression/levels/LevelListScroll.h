#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

class ScrollView;

/// Glides a list to a place, and gives way as soon as the player drags it.
class LevelListScroll final : public Component {
public:
    static constexpr int ROW_PITCH = 227;
    static constexpr int TOP_MARGIN = 14;
    static constexpr int ROWS_IN_VIEW = 3;

    Ref<ScrollView> view;
    /// Pixels a second.
    float slowestSpeed = 600;

    /// The offset that shows a level in the middle row, as far as the list's ends allow.
    static int OffsetOf(int level, int rowCount);

    void ScrollTo(int offset);
    bool IsScrolling() const { return isScrollDirty; }

private:
    void OnUpdate() override;

    int targetScrollValue = 0;
    bool isScrollDirty = false;
};

}  // namespace sizzlyn
