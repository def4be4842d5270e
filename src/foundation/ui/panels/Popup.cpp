/*
 * Carries a popup through opening, being covered and closing, and keeps `UIController` informed at
 * each step. `Open` and `Close` may interrupt each other, so each first undoes what the other left
 * behind. While the popup moves, a shield over it takes the taps.
 */
#include "foundation/ui/panels/Popup.h"

#include <utility>

#include "engine/input/TapShield.h"
#include "foundation/ui/panels/UIController.h"

namespace sizzlyn {

void Popup::Open(Stacking stacking) {
    isClosing = false;
    // Without this, the delay of an earlier `Close` would still run `OnClosed` and take away the
    // popup just reopened.
    EndClosing();
    // This must precede the calls to `UIController`, which orders views of one layer by their
    // place in the tree.
    Owner().MoveToFront();
    if (UIController* ui = UIController::instance) {
        // Pushing does not look for duplicates, so a popup opened twice would otherwise be listed
        // twice.
        ui->TakeOutOfStack(*this);
        if (stacking == Stacking::OnStack) {
            ui->PushUitoStack(*this);
        } else {
            ui->BringToFront(*this);
        }
    }
    PlayOpening(APPEAR);
}

void Popup::PlayOpening(std::string_view state) {
    if (openingShield) openingShield->Destroy();
    if (Animator* player = Player()) player->Play(state);
    openingShield = ShieldUntilSettled(Owner());
}

bool Popup::Close(float seconds) {
    // Even when closing already: a popup that closed while the stack was locked is still on it.
    if (UIController* ui = UIController::instance) {
        ui->TakeOutOfStack(*this);
        ui->Forget(*this);
    }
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

void Popup::OnCovered(bool covered) {
    // Restoring comes first even when covered again: a part at 0.8 goes back to 0.8 and is
    // recorded afresh, where its hidden opacity of 0 would have made the loop below skip it.
    for (auto& [part, opacity] : std::exchange(coveredParts, {}))
        if (part) part->opacity = opacity;
    if (!covered) return;

    // The dim stays, and so does whatever else blocks taps, and a popup that was opened within this one.
    for (const auto& child : Face()->Children()) {
        if (child->Get<TapBlocker>() || child->GetInChildren<UIView>() || child->opacity <= 0) continue;
        coveredParts.emplace_back(*child, child->opacity);
        child->opacity = 0;
    }
}

Object* Popup::Face() const {
    const Animator* player = Player();
    return player ? &player->Owner() : &Owner();
}

Animator* Popup::Player() const {
    return animator ? animator.Get() : Owner().Get<Animator>();
}

void Popup::EndClosing() {
    if (closeDelay) closeDelay->Stop();
    if (closingShield) closingShield->Destroy();
}

}  // namespace sizzlyn
