#include "foundation/ui/panels/Popup.h"

#include <limits>
#include <utility>

#include "engine/input/TapBlocker.h"
#include "foundation/ui/panels/UIController.h"

namespace sizzlyn {

void Popup::Open(Stacking stacking) {
    isClosing = false;
    EndClosing();
    if (UIController* ui = UIController::instance; ui && stacking == Stacking::OnStack) {
        ui->TakeOutOfStack(*this);
        ui->PushUitoStack(*this);
    }
    Owner().MoveToFront();
    Play(APPEAR);
}

bool Popup::Close(float seconds) {
    // Even when closing already: a popup that closed while the stack was locked is still on it.
    if (UIController* ui = UIController::instance) ui->TakeOutOfStack(*this);
    if (std::exchange(isClosing, true)) return false;

    Play(DISAPPEAR);
    tapShield = Owner().AddChild("TapShield");
    tapShield->layer = std::numeric_limits<int>::max();
    tapShield->Add<TapBlocker>();
    closeDelay = After(seconds, [this] {
                     EndClosing();
                     OnClosed();
                 }).InRealTime();
    return true;
}

void Popup::Play(std::string_view state) const {
    if (Animator* player = animator ? animator.Get() : Owner().Get<Animator>()) player->Play(state);
}

void Popup::EndClosing() {
    if (closeDelay) closeDelay->Stop();
    if (tapShield) tapShield->Destroy();
}

}  // namespace sizzlyn
