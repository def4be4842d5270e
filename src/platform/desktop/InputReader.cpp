/*
 * Translates SDL events into a queue that the caller empties. Mouse and finger events both pass
 * through one gate that tracks which sources are held, so a pointer's events form a sequence of
 * down, moves and then up or cancel. Keys, text and the wheel go straight to the queue.
 */
#include "platform/desktop/InputReader.h"

#include "platform/sdl/Sdl.h"

namespace sizzlyn {

void InputReader::Read(const SDL_Event& event, Size2i windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse = {event.button.x, event.button.y};
            Point(MOUSE, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, mouse);
            break;
        case SDL_MOUSEMOTION:
            mouse = {event.motion.x, event.motion.y};
            Point(MOUSE, Phase::Move, mouse);
            break;
        case SDL_MOUSEWHEEL: events.emplace_back(WheelEvent{mouse, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: Touch(event.tfinger, Phase::Down, windowSize); break;
        case SDL_FINGERMOTION: Touch(event.tfinger, Phase::Move, windowSize); break;
        case SDL_FINGERUP: Touch(event.tfinger, Phase::Up, windowSize); break;
        case SDL_KEYDOWN: PressKey(event.key.keysym); break;
        case SDL_KEYUP:
            // Back is sent on release, so holding the key, which repeats SDL_KEYDOWN, still sends
            // it once.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                events.emplace_back(KeyEvent{KeyEvent::Key::Back});
            }
            break;
        case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
        default: break;
    }
}

void InputReader::CancelPointers() {
    // With the map emptied, later moves and releases of these pointers are dropped until a new
    // press, and a repeated call adds nothing.
    for (const auto& [source, last] : std::exchange(held, {})) {
        events.emplace_back(PointerEvent{Phase::Cancel, last.pointer, last.position});
    }
}

void InputReader::Point(Source source, Phase phase, Vec2 position) {
    // Drops a press of a source already held, and a move or release of one that is not: hovering
    // gives false == false and returns.
    if (held.contains(source) == (phase == Phase::Down)) return;

    PointerEvent& pointer = held[source];
    if (phase == Phase::Down && source != MOUSE) pointer.pointer = ++lastFinger;
    pointer.phase = phase;
    pointer.position = position;
    events.emplace_back(pointer);
    if (phase == Phase::Up) held.erase(source);
}

void InputReader::Touch(const SDL_TouchFingerEvent& touch, Phase phase, Size2i windowSize) {
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is 640.
    Point({touch.touchId, touch.fingerId}, phase, Vec2(touch.x, touch.y) * Vec2(windowSize));
}

void InputReader::PressKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) {
        events.emplace_back(KeyEvent{KeyEvent::Key::Backspace});
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        events.emplace_back(KeyEvent{KeyEvent::Key::Enter});
    } else if (key.sym == SDLK_v && key.mod & KMOD_CTRL && SDL_IsTextInputActive()) {
        const Sdl::Owned<char, SDL_free> clipboard(SDL_GetClipboardText());
        if (clipboard) events.emplace_back(TextEvent{clipboard.get()});
    }
}

}  // namespace sizzlyn
