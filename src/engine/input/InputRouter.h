#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"
#include "platform/input/InputEvent.h"

namespace sizzlyn {

template <class T>
struct Placed;

/// Turns the platform's events into presses, taps and drags on pointer targets, and remembers this frame's input for
/// those who poll.
class InputRouter {
public:
    /// Whether the back key was let go in this frame.
    bool WasBackReleased() const { return wasBackReleased; }
    /// Whether a finger or the mouse went down in this frame, on anything or nothing.
    bool WasPressed() const { return wasPressed; }
    bool WasReleased() const { return wasReleased; }
    bool IsPressed() const { return !touches.empty(); }
    /// Where a pointer last was, in window pixels.
    Vec2 PointerPosition() const { return lastPosition; }
    /// While off, a second finger is ignored.
    void SetMultiTouch(bool enabled) { isMultiTouch = enabled; }

    Signal<KeyEvent::Key> onKey;
    Signal<const std::string&> onText;

    /// What a press at that point of the window would reach.
    static PointerTarget* TargetAt(Vec2 windowPoint);
    /// Whether a press at that point of the window would reach the target, were nothing in front of it.
    static bool Reaches(const Placed<PointerTarget>& placed, Vec2 windowPoint);

    void Queue(const InputEvent& event) { queue.push_back(event); }
    void Dispatch();
    /// Lets go of everything that is held, without a tap.
    void CancelPointers();

private:
    struct Touch {
        Pointer pointer;
        Ref<PointerTarget> pressed;
        Ref<PointerTarget> dragged;
    };

    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);

    void Press(const PointerEvent& event);
    static void Move(Touch& touch, Vec2 position);
    static void Release(const Touch& touch, bool mayTap);

    std::vector<InputEvent> queue;
    std::map<int, Touch> touches;
    Vec2 lastPosition{0};
    bool isMultiTouch = true;
    bool wasBackReleased = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

InputRouter& Input();

}  // namespace sizzlyn
