#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sizzlyn {

/// A finger or the mouse while it is down, in window pixels from the top left.
struct Pointer {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the last event.
};

/// Something that takes presses. Only the frontmost one under a pointer gets it; a plain picture takes none and stops
/// none.
class PointerTarget : public Component {
public:
    /// In the object's own space.
    virtual Rect LocalArea() const { return Owner().LocalRect(); }
    virtual bool Covers(Vec2 localPoint) const { return LocalArea().Contains(localPoint); }
    /// The operation that a tap runs, for tools and tests; empty if it only swallows taps or takes drags.
    virtual std::string ActionName() const { return {}; }
    /// False while it swallows taps without acting on them.
    virtual bool IsInteractable() const { return true; }

    Rect WindowArea() const;
    Vec2 ToLocal(Vec2 windowPoint) const;

private:
    friend class InputRouter;

    virtual void OnPress(const Pointer&) {}
    /// Always follows a press. It is a tap if the pointer was let go over the target and no drag took it away.
    virtual void OnRelease(const Pointer&, bool /*isTap*/) {}

    /// Asked of the pressed target and then of those above it, once the pointer has moved far enough.
    virtual bool TakesDrag(const Pointer&) const { return false; }
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// Offered to the target under the mouse and then to those above it, until one answers true.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace sizzlyn
