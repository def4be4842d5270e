/*
 * Chooses the warning once, when the popup is created, and lets a yes through only while the
 * device is online.
 */
#include "foundation/online/account/ClearAllDataController.h"

#include "engine/Host.h"
#include "engine/widgets/Label.h"
#include "foundation/online/DatabaseController.h"

namespace sizzlyn {

void ClearAllDataController::OnCreate() {
    // The cloud user is tested first, so the unconfirmed text appears only for a player who is
    // signed in without one.
    message->SetKey(DatabaseController::HasCloudUser() ? CLOUD_AND_DEVICE
                    : DatabaseController::IsSignedIn() ? DEVICE_ONLY_UNCONFIRMED
                                                       : DEVICE_ONLY);
    Open(Stacking::OffStack);
}

void ClearAllDataController::OnClickYes() {
    if (Host().device->IsOnline()) {
        DatabaseController::instance->DeleteAccount();
    } else {
        noInternetPanel.Instantiate();
    }
}

void ClearAllDataController::OnClickNo() {
    Close(2 * CLOSE_SECONDS);
}

}  // namespace sizzlyn
