/*
 * Splits the active children into lines, measures the block that the lines make, and then places
 * the children from the block's top left. Measuring has to come first, because the alignment
 * depends on the spare room and `fitsContent` may resize the object.
 */
#include "engine/widgets/Layout.h"

#include <vector>

namespace sizzlyn {
namespace {

struct Line {
    std::vector<Object*> children;
    Vec2 size{0};
};

Rect RoomOf(const Object& child) {
    const Rect rect = child.LocalRect();
    return {rect.min * child.zoom, rect.size * child.zoom};
}

std::vector<Line> LinesOf(const Object& parent, int columns, float gap) {
    std::vector<Line> lines;
    for (const auto& child : parent.Children()) {
        if (!child->IsSearched(Search::ActiveOnly)) continue;
        // The width starts at minus one gap to cancel the gap added for the first child: three
        // children of 50 with a gap of 10 give -10 + 3 * 60 = 170. With `ROW` the count is never
        // equal to 0 here, so one line takes them all.
        if (lines.empty() || std::ssize(lines.back().children) == columns) lines.push_back({.size = {-gap, 0}});
        Line& line = lines.back();
        const Vec2 size = RoomOf(*child).size;
        line.children.push_back(child.get());
        line.size = {line.size.x + gap + size.x, std::max(line.size.y, size.y)};
    }
    return lines;
}

/// Puts the bottom left corner of a child at a point of its parent, whatever its anchors.
void Place(Object& child, Vec2 corner) {
    // With the position zeroed, the local transform shows only what else shifts the child, which
    // is then subtracted. The z is kept.
    child.localPosition = {0, 0, child.localPosition.z};
    const Vec2 position = corner - RoomOf(child).min - child.LocalTransform().position;
    child.localPosition = {position, child.localPosition.z};
}

}  // namespace

void Layout::Arrange() {
    Object& object = Owner();
    const std::vector<Line> lines = LinesOf(object, columns, spacing.x);
    Vec2 block(0, lines.empty() ? 0 : -spacing.y);
    for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + spacing.y + line.size.y};

    if (fitsContent) {
        const int axis = columns == ROW ? 0 : 1;
        object.size[axis] = block[axis] + 2 * padding[axis];
    }

    // Read only now, since the size may just have changed.
    const Rect area = object.LocalRect();
    // In a width of 400 with padding 20 and a block of 200, 160 is to spare; an alignment of 0.5
    // starts the block 20 + 80 = 100 from the left.
    const Vec2 corner = area.min + padding + (area.size - 2.0f * padding - block) * alignment;
    float top = corner.y + block.y;
    for (const Line& line : lines) {
        // The last line of a grid starts at the left, under the others.
        float left = corner.x + (columns == COLUMN ? (block.x - line.size.x) * alignment.x : 0);
        for (Object* child : line.children) {
            const Vec2 size = RoomOf(*child).size;
            // A child lower than its line is shifted within it by the vertical alignment.
            Place(*child, {left, top - line.size.y + (line.size.y - size.y) * alignment.y});
            left += size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

}  // namespace sizzlyn
