#pragma once

#include <optional>
#include <string>

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "platform/cloud/CloudAuth.h"

namespace sizzlyn {

class Button;
class Label;
class TextField;

/// Answers the platform's `ProfilePrompt`: takes a profile name where a provider would show its own sign-in screen.
class StandInSignInDialog final : public Popup {
public:
    Ref<Label> title;
    Ref<TextField> profileName;
    Ref<Button> signInBtn;

    void Init(SignInProvider provider);

    void OnNameChange(const std::string& name);
    void OnClickSignIn();
    void OnClickCancel() { Answer(std::nullopt); }
    void OnHide() override { OnClickCancel(); }

private:
    void OnCreate() override;
    void Answer(std::optional<std::string> profile);
};

/// Opens the dialog whenever a stand-in sign-in is waiting for a name.
class StandInSignInPresenter final : public Component {
public:
    /// Brings its own canvas, in front of the loading overlay.
    Template<StandInSignInDialog> dialogTemplate;

private:
    void OnUpdate() override;

    Ref<StandInSignInDialog> dialog;
};

}  // namespace sizzlyn
