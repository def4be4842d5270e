/*
 * Builds the title screen: a controller object with the login logic, then a stage with the
 * backdrop, two puppets and the buttons. The controller comes first because AddButtons binds its
 * clicks to the `LoginController` made there. The panels are handed over as functions, so building
 * the scene opens none of them.
 */
#include "scenes/account/LoginScene.h"

#include "engine/animation/Skeleton.h"
#include "foundation/online/analytics/ATTPermissionRequest.h"
#include "foundation/online/login/LoginController.h"
#include "foundation/ui/AudioController.h"
#include "scenes/account/AccountPanels.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/CommonPanels.h"
#include "scenes/startup/StartupScenes.h"

namespace sizzlyn {
namespace {

using namespace Kit;

class TitleMusic final : public Component {
    void OnStart() override { PlayMusic(Sounds::MUSIC_MENU); }
};

// The outer group carries the name and the position of the feet, the inner one the zoom and the
// skeleton, so a puppet can be scaled without touching the group that places it.
void AddPuppet(Object& stage, std::string name, const Place& feet, std::string_view puppet, float zoom) {
    Object& object = AddGroup(AddGroup(stage, std::move(name), feet), "Puppet");
    object.zoom = zoom;
    object.Add<Skeleton>(puppet, "idle");
}

void AddButtons(Object& stage, LoginController& login) {
    Object& play = AddGroup(stage, "Play", {0, -140});
    AddGlow(play, {0, 0, 900, 420});
    const ButtonParts button =
        AddButton(play, "Button", {0, 0, 345, 120},
                  {.text = "login_play", .onClick = Call<&LoginController::OnBtnPlayClick>(login)});
    button.object->zoom = 1.5f;
    // Replaces the size that AddButton took from the height, 120 × 0.39 = 46.8. The zoom comes on
    // top, so 66 shows as 99.
    button.label->fontSize = 66;
    Animate(*button.object, Motion::PULSE);

    AddButton(stage, "Social", {0, -315, 500, 104},
              {"login_social", "account/friends", Skin::Blue, Call<&LoginController::OnBtnFacebookClick>(login)});
    AddButton(stage, "Apple", {0, -432, 500, 104},
              {"login_apple", "account/id_card", Skin::Cream, Call<&LoginController::OnClickSignInWithApple>(login)});
}

}  // namespace

void BuildLoginScene(Object& root) {
    Object& controller = root.AddChild("LoginController");
    controller.Add<ATTPermissionRequest>();
    controller.Add<TitleMusic>();
    auto& login = controller.Add<LoginController>();
    // These two are templates and must keep the signature that takes the parent and returns the
    // panel.
    login.loginPanel = AddLoginPromptPanel;
    login.noInternetPanel = AddNoInternetPanel;
    login.overlayCanvas = AddCanvas(root, "OverlayCanvas", CanvasKind::Overlay);

    Object& stage = AddTitleBackdrop(root);
    AddTwinkle(stage, {0, 310, 980, 400});
    AddPuppet(stage, "Chef", {-680, -495}, "title_chef", 0.86f);
    AddPuppet(stage, "Cart", {630, -490}, "title_cart", 0.92f);
    AddButtons(stage, login);
    stage.Add<Animator>("ui/title", "Appear", TimeBase::Real);
}

}  // namespace sizzlyn
