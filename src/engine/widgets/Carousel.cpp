/*
 * Keeps one position, counted in items, which drags, tweens and jumps all change through
 * `SetPosition`, so listeners hear of each change. Scrolls and jumps get their goal from `Select`,
 * which announces the item before the movement to it begins.
 */
#include "engine/widgets/Carousel.h"

#include <cmath>
#include <limits>

namespace sizzlyn {
namespace {

constexpr float SNAP_SECONDS = 0.35f;
/// However hard the fling, it carries on by no more than this many items.
constexpr float LONGEST_FLING = 0.9f;

// Floor rounds down for negatives as well, so -0.5 among 5 items becomes 4.5.
float Wrapped(float position, int count) {
    const auto length = static_cast<float>(count);
    return position - length * std::floor(position / length);
}

}  // namespace

float Carousel::ScrollPosition() const {
    return loop && itemCount > 0 ? Wrapped(position, itemCount) : position;
}

void Carousel::ScrollTo(int index, float seconds, Ease ease) {
    if (itemCount <= 0) return;
    const float target = Select(index);
    StopScrolling();
    scroll = StartTween(position, target, seconds, ease, [this](float value) { SetPosition(value); }).InRealTime();
}

void Carousel::JumpTo(int index) {
    if (itemCount <= 0) return;
    StopScrolling();
    SetPosition(Select(index));
}

float Carousel::Select(int index) {
    // The second remainder brings negative indices into range: -1 of 5 items gives 4.
    selection = loop ? (index % itemCount + itemCount) % itemCount : std::clamp(index, 0, itemCount - 1);
    const auto place = static_cast<float>(selection);
    onSelectionChanged.Emit(selection);
    const auto length = static_cast<float>(itemCount);
    // Takes the short way round: with 5 items at position 4.2, item 0 is placed at 5, one step
    // ahead, and not at 0.
    return loop ? place + length * std::round((position - place) / length) : place;
}

void Carousel::SetPosition(float newPosition) {
    position = newPosition;
    onPositionChanged.Emit(ScrollPosition());
}

void Carousel::SnapTo(float place) {
    ScrollTo(static_cast<int>(std::lround(place)), SNAP_SECONDS, Ease::CubicOut);
}

void Carousel::StopScrolling() {
    if (scroll) scroll->Stop();
}

void Carousel::OnLateUpdate() {
    if (isDragged) motion.Hold(Time::Delta(TimeBase::Real));
}

void Carousel::OnDragBegin(const Pointer&) {
    isDragged = true;
    motion.Stop();
    StopScrolling();
}

void Carousel::OnDrag(const Pointer& pointer) {
    constexpr float ENDLESS = std::numeric_limits<float>::max();
    const float last = static_cast<float>(std::max(itemCount - 1, 0)) * itemPitch;
    const auto range = loop ? ScrollMotion::Range{-ENDLESS, ENDLESS} : ScrollMotion::Range{0, last};
    // Previous minus current, so dragging to the left raises the position.
    const float way = (ToLocal(pointer.position - pointer.delta) - ToLocal(pointer.position)).x / Owner().PixelSize();
    SetPosition(motion.Drag(position * itemPitch, way, range) / itemPitch);
}

void Carousel::OnDragEnd(const Pointer&) {
    isDragged = false;
    // Let go at 2.3, even the hardest fling aims for 3.2 and so settles on item 3.
    SnapTo(position + std::clamp(motion.GlideAhead() / itemPitch, -LONGEST_FLING, LONGEST_FLING));
}

bool Carousel::OnWheel(float notches) {
    // A touch pad sends fractions of a notch.
    float steps = 0;
    // The remainder waits for the next event: two turns of 0.6 make one step and leave 0.2.
    wheelNotches = std::modf(wheelNotches + notches, &steps);
    // Counts from the selection, not the position, so that quick notches add up while a scroll is
    // still under way.
    if (steps != 0 && !isDragged) SnapTo(static_cast<float>(selection) - steps);
    return true;
}

}  // namespace sizzlyn
