/*
 * Holds events in a queue until `Dispatch` handles them in order, and turns those of a pointer
 * into calls on the targets under it. `touches` keeps what each pointer holds, from `Press` until
 * its release takes it out. A touch has a pressed target or a dragged one, not both: when a drag
 * begins, the pressed one is let go without a tap. Handlers may destroy targets, so a held one is
 * tested with `IsAlive` before it is used again.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/input/BackKeyBlocker.h"
#include "engine/scene/Find.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// In canvas pixels. A finger that wobbles less than this is still tapping.
constexpr float DRAG_THRESHOLD = 18;

/// The first live target, in or above the object of `start`, that `accepts`.
template <class Accepts>
PointerTarget* FirstUpwards(const PointerTarget& start, Accepts accepts) {
    // Starts with the whole object, so another target on it that comes earlier among its
    // components is asked before `start`.
    for (const Object* object = &start.Owner(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (target && target->IsLive() && accepts(*target)) return target;
        }
    }
    return nullptr;
}

}  // namespace

InputRouter& Input() {
    return *Engine::Get().input;
}

PointerTarget* InputRouter::TargetAt(Vec2 windowPoint) {
    const auto targets = InDrawOrder<PointerTarget>();
    // What is drawn last lies in front, so the search runs backwards.
    const auto found = std::ranges::find_if(targets.rbegin(), targets.rend(),
                                            [windowPoint](const auto& placed) { return Reaches(placed, windowPoint); });
    return found == targets.rend() ? nullptr : found->component;
}

bool InputRouter::Reaches(const Placed<PointerTarget>& placed, Vec2 windowPoint) {
    const Placement& placement = placed.placement;
    // The clip is in window pixels, the target's shape in its own space.
    return (!placement.clip || placement.clip->Contains(windowPoint)) &&
           placed.component->Covers(placement.toWindow.Unapply(windowPoint));
}

void InputRouter::Dispatch() {
    // Cleared here rather than after the events, so that the flags can be polled until the next
    // call.
    wasBackReleased = wasPressed = wasReleased = false;
    // The queue is emptied first: an event that a handler queues waits for the next call, and does
    // not disturb this loop.
    for (const InputEvent& event : std::exchange(queue, {})) {
        try {
            std::visit([this](const auto& specific) { Handle(specific); }, event);
        } catch (const std::exception& failure) {
            Log::Error("An input handler failed: {}", failure.what());
        }
    }
}

void InputRouter::CancelPointers() {
    queue.clear();
    for (const auto& [id, touch] : std::exchange(touches, {})) Release(touch, false);
}

void InputRouter::Handle(const PointerEvent& event) {
    lastPosition = event.position;
    if (event.phase == PointerEvent::Phase::Down) return Press(event);

    const auto held = touches.find(event.pointer);
    // A finger that was ignored or cancelled has no touch, so the rest of its events end here.
    if (held == touches.end()) return;
    if (event.phase == PointerEvent::Phase::Move) return Move(held->second, event.position);

    // Taken out before any handler runs, so that one which calls `CancelPointers` does not release
    // it a second time.
    Touch touch = std::move(held->second);
    touches.erase(held);
    touch.pointer.position = event.position;
    wasReleased = true;
    Release(touch, event.phase == PointerEvent::Phase::Up);
}

void InputRouter::Handle(const WheelEvent& event) {
    // Run for its effect: the walk scrolls as it asks, and stops at the first target whose
    // `OnWheel` answers true.
    if (const PointerTarget* target = TargetAt(event.position))
        FirstUpwards(*target, [&](PointerTarget& candidate) { return candidate.OnWheel(event.notches); });
}

void InputRouter::Handle(const KeyEvent& event) {
    if (event.key == KeyEvent::Key::Back) {
        if (Find<BackKeyBlocker>()) return;
        wasBackReleased = true;
    }
    onKey.Emit(event.key);
}

void InputRouter::Handle(const TextEvent& event) {
    onText.Emit(event.text);
}

void InputRouter::Press(const PointerEvent& event) {
    // A second press of the same pointer means that its release never came, so the old touch ends
    // without a tap.
    if (const auto lost = touches.extract(event.pointer)) Release(lost.mapped(), false);
    if (!isMultiTouch && !touches.empty()) return;
    wasPressed = true;

    // Two fingers on one control would press it twice and release it twice.
    PointerTarget* target = TargetAt(event.position);
    for (const auto& [id, other] : touches)
        if (other.pressed == target || other.dragged == target) target = nullptr;

    const Pointer pointer{event.position, event.position, Vec2(0)};
    // Kept even without a target, so that `IsPressed` holds for a finger on nothing.
    touches[event.pointer] = {pointer, target};
    if (target) RunGuarded(*target, "a press", [&] { target->OnPress(pointer); });
}

void InputRouter::Move(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    pointer.delta = position - std::exchange(pointer.position, position);

    // Measured from where the press began, so that slow movement adds up. At a density of 0.5 the
    // threshold is 9 window pixels.
    if (IsAlive(touch.pressed) && glm::distance(position, pointer.pressPosition) > DRAG_THRESHOLD * Screen::Density()) {
        touch.dragged = FirstUpwards(*touch.pressed, [&](const PointerTarget& t) { return t.TakesDrag(pointer); });
        // With no taker the press stays as it was, and the question is put again at the next move.
        if (!touch.dragged) return;
        // Cleared before the call, so that `Release` cannot send it a second `OnRelease`.
        std::exchange(touch.pressed, nullptr)->OnRelease(pointer, false);
        touch.dragged->OnDragBegin(pointer);
    }
    // `OnDragBegin` may have destroyed the target or switched it off. One that is alive but not
    // live gets no `OnDrag`, yet still its `OnDragEnd`.
    if (IsAlive(touch.dragged) && touch.dragged->IsLive()) touch.dragged->OnDrag(pointer);
}

void InputRouter::Release(const Touch& touch, bool mayTap) {
    if (IsAlive(touch.dragged)) RunGuarded(*touch.dragged, "a drag", [&] { touch.dragged->OnDragEnd(touch.pointer); });
    if (!IsAlive(touch.pressed)) return;

    // A pressed button shrinks, so a finger that has not moved counts as still on it unless something now covers it.
    PointerTarget& pressed = *touch.pressed;
    const Pointer& pointer = touch.pointer;
    const bool hasStayed = glm::distance(pointer.position, pointer.pressPosition) <= DRAG_THRESHOLD * Screen::Density();
    const bool isTap = mayTap && (TargetAt(pointer.position) == &pressed ||
                                  (hasStayed && TargetAt(pressed.WindowArea().Centre()) == &pressed));
    RunGuarded(pressed, "a tap", [&] { pressed.OnRelease(pointer, isTap); });
}

}  // namespace sizzlyn
