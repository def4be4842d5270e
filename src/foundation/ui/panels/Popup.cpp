#include "foundation/ui/panels/Popup.h"

#include <utility>

#include "engine/input/TapShield.h"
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
    PlayOpening(APPEAR);
}

void Popup::PlayOpening(std::string_view state) {
    if (openingShield) openingShield->Destroy();
    if (Animator* player = Player()) player->Play(state);
    openingShield = ShieldUntilSettled(Owner());
}

bool Popup::Close(float seconds) {
    // Even when closing already: a popup that closed while the stack was locked is still on it.
    if (UIController* ui = UIController::instance) ui->TakeOutOfStack(*this);
    if (std::exchange(isClosing, true)) return false;

    if (Animator* player = Player()) player->Play(DISAPPEAR);
    if (openingShield) openingShield->Destroy();
    closingShield = ShieldTaps(Owner());
    closeDelay = After(seconds, [this] {
                     EndClosing();
                     OnClosed();
                 }).InRealTime();
    return true;
}

Animator* Popup::Player() const {
    return animator ? animator.Get() : Owner().Get<Animator>();
}

void Popup::EndClosing() {
    if (closeDelay) closeDelay->Stop();
    if (closingShield) closingShield->Destroy();
}

}  // namespace sizzlyn
