#pragma once

#include <map>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/input/InputEvent.h"

namespace sizzlyn {

/// Turns SDL's mouse, touch and keyboard events into the game's. The mouse is pointer 0, and only while its left button
/// is down; fingers are numbered from 1.
class InputReader {
public:
    void Read(const SDL_Event& event, Size2i windowSize);
    /// Lets go of everything that is held, since its release will not be heard.
    void CancelPointers();
    std::vector<InputEvent> Take() { return std::exchange(events, {}); }

private:
    using Phase = PointerEvent::Phase;
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;

    static constexpr Source MOUSE{SDL_MOUSE_TOUCHID, 0};

    void Point(Source source, Phase phase, Vec2 position);
    void Touch(const SDL_TouchFingerEvent& touch, Phase phase, Size2i windowSize);
    void PressKey(const SDL_Keysym& key);

    std::vector<InputEvent> events;
    std::map<Source, PointerEvent> held;
    int lastFinger = 0;
    Vec2 mouse;
};

}  // namespace sizzlyn
