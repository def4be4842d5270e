#include "foundation/online/account/ClearAllDataController.h"

#include "engine/Host.h"
#include "foundation/online/DatabaseController.h"

namespace sizzlyn {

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
