#include "foundation/ui/panels/Popup.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/input/TapBlocker.h"
#include "foundation/ui/panels/UIController.h"

namespace sizzlyn {
namespace {

/// The longest that an animation on the object or below it has still to run.
float OpeningSeconds(const Object& object) {
    float longest = 0;
    for (const auto& component : object.Components())
        if (const auto* animator = dynamic_cast<const Animator*>(component.get()); animator && animator->IsLive())
            longest = std::max(longest, animator->SecondsLeft());
    for (const auto& child : object.Children())
        if (child->IsSearched(Search::ActiveOnly)) longest = std::max(longest, OpeningSeconds(*child));
    return longest;
}

/// Lifts the shield that it is on once what its popup has begun to show is in place. It looks when it starts, since
/// by then everything that was made with the popup has begun its animation.
class OpeningShield final : public Component {
    void OnStart() override { Owner().DestroyAfter(OpeningSeconds(*Owner().Parent()), TimeBase::Real); }
};

}  // namespace

Ref<Object> ShieldTaps(Object& popup) {
    Object& shield = popup.AddChild("TapShield");
    shield.layer = std::numeric_limits<int>::max();
    shield.Add<TapBlocker>();
    return shield;
}

void ShieldWhileOpening(Object& popup) {
    ShieldTaps(popup)->Add<OpeningShield>();
}

void Popup::Open(Stacking stacking) {
    isClosing = false;
    EndClosing();
    Owner().MoveToFront();
    if (UIController* ui = UIController::instance) {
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
    Animator* player = Player();
    if (!player) return;

    player->Play(state);
    if (const float seconds = player->SecondsLeft(); seconds > 0) {
        openingShield = ShieldTaps(Owner());
        openingShield->DestroyAfter(seconds, TimeBase::Real);
    }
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
