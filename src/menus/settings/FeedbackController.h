#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Invites a player who gave fewer than five stars to write to us.
class FeedbackController final : public Popup {
public:
    static constexpr std::string_view SUBJECT = "Sizzlyn%20Feedback_id_";
    static constexpr std::string_view BODY = "Your%20feedback%20here:";

    std::string emailAddress;

    /// Starts a mail whose subject says who is writing, and on what.
    static void OpenMail(std::string_view address);

    void OnClickSendEmail();

private:
    void OnCreate() override;
};

}  // namespace sizzlyn
