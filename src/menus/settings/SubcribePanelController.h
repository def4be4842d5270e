#pragma once

#include <string>

#include "engine/Host.h"
#include "engine/ui/Button.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Explains the subscription. Its page can be opened only after the player has agreed to the terms.
class SubcribePanelController final : public Popup {
public:
    std::string subUrl;
    std::string policyUrl;
    Ref<Button> openLinkBtn;

    void OnClickConfirm(bool state) const {
        openLinkBtn->interactable = state;
        openLinkBtn->Owner().isGrey = !state;
    }
    void OnClickSubcribeLink() const { Host().device->OpenUrl(subUrl); }
    void OnClickPolicy() const { Host().device->OpenUrl(policyUrl); }
    void OnHide() override { Close(HIDE_SECONDS); }

private:
    static constexpr float HIDE_SECONDS = 0.4f;

    void OnCreate() override {
        OnClickConfirm(false);
        Open();
    }
};

}  // namespace sizzlyn
