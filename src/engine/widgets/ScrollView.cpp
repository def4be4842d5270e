/*
 * Lets the player move a child object inside a clipped rectangle, leaving the physics to `motion`.
 * Input handlers change the offset or the speed, and `OnLateUpdate` then advances the motion once
 * a frame and announces any change. `Limits` is measured anew whenever it is asked for, because
 * content and view may change size between calls. `ownOffset` tells the view's own movement from
 * that of other code.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/widgets/Layout.h"

namespace sizzlyn {
namespace {

constexpr float PIXELS_PER_NOTCH = 220;
/// Content that is longer than the view by less than this counts as fitting.
constexpr float LEAST_TRAVEL = 0.5f;

}  // namespace

void ScrollView::OnAttach() {
    Owner().clipsChildren = true;
    content = Owner().AddChild("Content");
    const bool isVertical = axis == Axis::Vertical;
    content->anchors = isVertical ? Anchors{{0, 1}, {1, 1}} : Anchors{{0, 0}, {0, 1}};
    content->pivot = isVertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
}

// The offsets at which the far and the near edges meet. Content 1000 high, hung from the top of a
// view 600 high, gives 0 to 400: at 0 its top shows, at 400 its bottom. `min` never exceeds `max`,
// which the clamping of the callers needs.
ScrollMotion::Range ScrollView::Limits() const {
    // Rows may have been added since the content was last measured.
    if (Layout* layout = content->Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();

    const int index = Index();
    const Rect view = Owner().LocalRect();
    // Measured at zero, so that rounding never moves the ends as the content moves.
    const float offset = std::exchange(Offset(), 0);
    const Rect placed = content->LocalTransform().Apply(content->LocalRect());
    Offset() = offset;
    const float min = (view.Max() - placed.Max())[index];
    const float max = (view.min - placed.min)[index];
    if (max - min >= LEAST_TRAVEL) return {min, max};

    // Content that fits has one resting place, chosen by its pivot: with the pivot at the top, the
    // top edges meet.
    const float rest = std::lerp(max, min, content->pivot[index]);
    return {rest, rest};
}

Vec2 ScrollView::NormalisedPosition() const {
    const auto [min, max] = Limits();
    Vec2 position(0);
    position[Index()] = max > min ? (max - Offset()) / (max - min) : content->pivot[Index()];
    return position;
}

void ScrollView::SetNormalisedPosition(float position) {
    const auto [min, max] = Limits();
    Offset() = Lerp(max, min, position);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta(TimeBase::Real);
    if (isDragged) {
        motion.Hold(seconds);
    } else {
        // Other code has moved the content, so an old glide must not carry it off. `Coast` still
        // runs, and springs back a position that was set beyond the ends.
        if (Offset() != ownOffset) motion.Stop();
        Offset() = motion.Coast(Offset(), Limits(), seconds);
    }
    ownOffset = Offset();
    // `announcedOffset` starts out empty, so the first frame is announced even if nothing has
    // moved.
    if (std::exchange(announcedOffset, ownOffset) != ownOffset) onValueChanged.Emit(NormalisedPosition());
}

bool ScrollView::TakesDrag(const Pointer& pointer) const {
    const Vec2 way = glm::abs(pointer.position - pointer.pressPosition);
    // Refuses a drag that goes more than twice as far across as along: with 30 across, 15 along is
    // enough.
    return !isDragged && way[Index()] >= way[1 - Index()] / 2;
}

void ScrollView::OnDragBegin(const Pointer&) {
    isDragged = true;
    motion.Stop();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 way = ToLocal(pointer.position) - ToLocal(pointer.position - pointer.delta);
    // `ownOffset` is kept up here too, or a drag that ends before the late update would pass for a
    // move by other code and lose its speed.
    Offset() = ownOffset = motion.Drag(Offset(), way[Index()], Limits());
}

bool ScrollView::OnWheel(float notches) {
    const auto [min, max] = Limits();
    const float step = notches * (axis == Axis::Vertical ? -PIXELS_PER_NOTCH : PIXELS_PER_NOTCH);
    const float destination = Offset() + motion.GlideAhead();
    // The end of the whole glide is clamped, not the step, so that quick notches cannot add up
    // past the end. At offset 300 of 0 to 400, a step of 220 pushes by 100.
    motion.Push(std::clamp(destination + step, min, max) - destination);
    return max > min;
}

}  // namespace sizzlyn
