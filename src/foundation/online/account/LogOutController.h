/*
 * A confirmation popup that signs the player out only when `Close` succeeds, so a press that
 * cannot close it has no effect.
 */
#pragma once

#include "foundation/online/DatabaseController.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Asks whether to sign out.
class LogOutController final : public Popup {
public:
    void OnClickLogOut() {
        if (Close()) DatabaseController::instance->LogOutFacebook();
    }
    void OnClickClose() { Close(); }

private:
    void OnCreate() override { Open(Stacking::OffStack); }
};

}  // namespace sizzlyn
