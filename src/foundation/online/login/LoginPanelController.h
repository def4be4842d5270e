#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// The popup behind three templates: the offer to sign in, the notice that the player has, and the one-time reward for
/// it. Every button closes it.
class LoginPanelController final : public Popup {
public:
    static constexpr int REWARD_RUBIES = 50;
    static constexpr int REWARD_ENERGY_MINUTES = 30;
    static constexpr Vec2 SIGNED_IN_BUTTON_POSITION{0, -225};

    /// The button that only a player who is signed in sees: sign out, claim or acknowledge.
    Ref<Object> signinFacebookBtn;
    /// What a guest sees in its place, if anything.
    Ref<Object> guestHint;

    void OnClickLogIn();
    void OnClickSignInWithAppleId();
    void OnClickLogOut();
    void OnClickClaim();

private:
    void OnCreate() override;
    void SettingDisplayButton();
};

}  // namespace sizzlyn
