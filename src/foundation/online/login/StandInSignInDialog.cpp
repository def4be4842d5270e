/*
 * The presenter polls the platform's prompt and opens a dialog when someone is asking for a
 * profile. The dialog passes back either a trimmed name or, on cancel, nothing, and both go
 * through `Answer`.
 */
#include "foundation/online/login/StandInSignInDialog.h"

#include <utility>

#include "engine/Host.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "sdk/base/Text.h"

namespace sizzlyn {

void StandInSignInDialog::OnCreate() {
    Open();
    // Sets the button's state for the text the field starts with, as no change has been signalled
    // yet.
    OnNameChange(profileName->Text());
    profileName->onSubmit.Connect(*this, [this](const std::string&) { OnClickSignIn(); });
    profileName->onValueChanged.Connect(*this, [this](const std::string& name) { OnNameChange(name); });
}

void StandInSignInDialog::Init(SignInProvider provider) {
    title->SetKey(provider == SignInProvider::Apple ? "login_apple" : "login_social");
    profileName->SetFocused(true);
}

void StandInSignInDialog::OnNameChange(const std::string& name) {
    signInBtn->interactable = !SdkText::IsBlank(name);
    signInBtn->Owner().isGrey = !signInBtn->interactable;
}

void StandInSignInDialog::OnClickSignIn() {
    // Submitting from the text field bypasses the button, so a blank name has to be stopped here
    // too. "  Ann " is answered as "Ann".
    if (signInBtn->interactable) Answer(std::string(SdkText::Trim(profileName->Text())));
}

void StandInSignInDialog::Answer(std::optional<std::string> profile) {
    // Only the call that closes the dialog gives an answer, so one request is not answered twice.
    if (!Close()) return;
    profileName->SetFocused(false);
    Host().profilePrompt->Answer(std::move(profile));
}

void StandInSignInPresenter::OnUpdate() {
    const auto asker = Host().profilePrompt ? Host().profilePrompt->Asker() : std::nullopt;
    // While a dialog is up, the request it serves must not open another one each frame.
    if (!asker || dialog) return;
    dialog = dialogTemplate.Instantiate();
    dialog->Init(*asker);
}

}  // namespace sizzlyn
