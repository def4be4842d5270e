#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Keeps its object's active children in a row, a column or a grid, left to right and top to bottom, as they come and
/// go. Each takes the room of its rectangle; `scale` and animation do not count.
class Layout final : public Component {
public:
    /// For `columns`.
    static constexpr int ROW = 0, COLUMN = 1;

    explicit Layout(int columns, Vec2 spacing = Vec2(0)) : columns(columns), spacing(spacing) {}

    /// How many children go on a line: `ROW` for all of them, `COLUMN`, or more for a grid.
    int columns;
    Vec2 spacing;
    /// Kept free at the left and right, and at the top and bottom.
    Vec2 padding{0};
    /// Where the children sit when there is room to spare, as fractions from the bottom left.
    Vec2 alignment{0.5f};
    /// Sizes the object to its children: the width of a row, or else the height. For the content of a `ScrollView`.
    bool fitsContent = false;

    /// Runs by itself before each frame is drawn. For code that needs the positions sooner.
    void Arrange();

private:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace sizzlyn
