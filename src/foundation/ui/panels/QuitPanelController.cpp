/*
 * Switches the panel's content on to ask and off once closed, so the same panel can be shown
 * again. Quitting and closing both set the time scale to 1.
 */
#include "foundation/ui/panels/QuitPanelController.h"

#include "engine/Host.h"
#include "engine/core/Time.h"

namespace sizzlyn {

void QuitPanelController::OnShow() {
    backdround->SetActive(true);
    Open();
}

void QuitPanelController::OnClickQuit() {
    Time::SetScale(1);
    QuitApp();
}

void QuitPanelController::OnClosed() {
    Time::SetScale(1);
    backdround->SetActive(false);
}

}  // namespace sizzlyn
