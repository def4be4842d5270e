#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"

namespace sizzlyn {

/// Runs its actions when its object's rectangle is pressed and let go. It has no look of its own.
class Button : public PointerTarget {
public:
    /// However small it looks, a button takes taps on this many canvas pixels a side.
    static constexpr float SMALLEST_SIDE = 90;

    Button() = default;
    explicit Button(Action action) { Bind(std::move(action)); }

    /// While false the button still swallows taps, but does nothing.
    bool interactable = true;

    /// For feedback: a release follows every press, and a click is announced before the actions run.
    Signal<> onPress;
    Signal<> onRelease;
    Signal<> onClick;

    /// Adds an action. The first one gives the button its name.
    void Bind(Action action);
    void Unbind() { actions.clear(); }

    Rect LocalArea() const override;
    std::string ActionName() const override { return actions.empty() ? "" : actions.front().name; }
    bool IsInteractable() const override { return interactable; }

private:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool isTap) override;

    std::vector<Action> actions;
    bool isHeld = false;
};

}  // namespace sizzlyn
