/*
 * Shrinks or grows the button's object by `PRESSED_SCALE` while it is held, and plays the sound on
 * the click rather than on the press.
 */
#include "foundation/ui/ButtonClickAudio.h"

#include "engine/ui/Button.h"
#include "foundation/ui/AudioController.h"

namespace sizzlyn {

void ButtonClickAudio::OnCreate() {
    const Ref<Button> button = Owner().Get<Button>();
    button->onPress.Connect(*this, [this] { Press(); });
    button->onRelease.Connect(*this, [this] { Release(); });
    button->onClick.Connect(*this, [this] { PlaySfx(btnClickAudio); });
}

void ButtonClickAudio::Press() {
    // Recorded at each press, so a button resting at scale 1.2 returns to 1.2 and not to 1.
    originScale = Owner().scale;
    if (!isNotScale) Owner().scale = originScale * PRESSED_SCALE;
}

void ButtonClickAudio::Release() {
    if (!isNotScale) Owner().scale = originScale;
}

}  // namespace sizzlyn
