#pragma once

#include <string>
#include <variant>

#include "platform/base/Math.h"

namespace sizzlyn {

/// The mouse or one finger.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int pointer = 0;  ///< The same from Down to Up.
    Vec2 position;    ///< Window pixels from the top left.
};

struct WheelEvent {
    Vec2 position;
    float notches = 0;  ///< Positive away from the player.
};

/// `Back` is reported on release, the editing keys on press and repeat.
struct KeyEvent {
    enum class Key { Back, Backspace, Enter };

    Key key = Key::Back;
};

/// Typed or pasted UTF-8.
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace sizzlyn
