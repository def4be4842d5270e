#pragma once

#include <string_view>

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class Label;
class TextField;

/// Takes a gift code, and hands what it is worth to the reward popup.
class GiftCodePanelController final : public Popup {
public:
    Ref<Object> sendGiftCodePanel;
    Ref<Object> sendFailurePanel;
    Ref<TextField> giftCodeInput;
    Ref<Label> failureText;

    void OnClickRewardBtn();
    void OnClickRetryBtn() const { ShowFailurePage(false); }
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

    // The two answers to a code.
    void OnRedeemSuccess(std::string_view response);
    void GetGiftMessage(std::string_view message);

private:
    /// On the stack, as the settings that it replaces were, so that the back key closes it and not the menu.
    void OnCreate() override { Open(); }
    void OnClosed() override;
    void ShowFailurePage(bool isShown) const;
    /// Once `failureText` says why.
    void Fail();

    bool isAsking = false;
};

}  // namespace sizzlyn
