#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tools/driver/Driver.h"

namespace sizzlyn {

class Object;

/// Works the menus' controls, through the same hit test as a player's finger.
class Finger {
public:
    explicit Finger(Driver& game) : game(game) {}

    /// Hears the action of each control just before it is tapped.
    std::function<void(const std::string& action)> onTap;

    /// Taps the control on or below that object. When it lies beyond the edge of its list or map, drags it nearer
    /// instead; when something covers it, does nothing.
    void Reach(const Object& control);
    /// Taps the frontmost control with the first of these words that is in any tappable control's action, and tells
    /// whether there was one. A word that is the whole action of a control picks that control over the others that
    /// it is part of. The control with the action `except` is left alone.
    bool TapAny(std::span<const std::string_view> words, std::string_view except = {});
    bool TapAny(std::string_view word) { return TapAny({&word, 1}); }

private:
    void Tap(const std::string& action, Vec2 position);
    void DragTowardMiddle(const Object& control, Vec2 position);

    Driver& game;
};

}  // namespace sizzlyn
