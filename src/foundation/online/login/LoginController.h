#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/ui/panels/UIView.h"

namespace sizzlyn {

/// The title screen: settles the language on the first run, offers the sign-ins, and starts the game.
class LoginController final : public Component {
public:
    Template<UIView> loginPanel;
    Template<UIView> noInternetPanel;
    Ref<Object> overlayCanvas;

    void OnBtnPlayClick();
    void OnBtnFacebookClick();
    void OnClickSignInWithApple();

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine StartGame();
    /// False, after telling the player so, when there is no connection.
    bool RequireInternet();

    bool isClicked = false;
};

}  // namespace sizzlyn
