#include "menus/map/SwitchZoneBtn.h"

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/hub/MainMenuController.h"
#include "platform/analytics/Analytics.h"

namespace sizzlyn {

void SwitchZoneBtn::OnCreate() {
    UIController::instance->SetCanBack(false);
}

void SwitchZoneBtn::OnClick() {
    Host().analytics->LogEvent("tut_switch_zone", {});
    // First, or the panel would not get on the stack.
    UIController::instance->SetCanBack(true);
    Find<MainMenuController>()->OnClickSwitchZone();
    DestroyObject();
}

}  // namespace sizzlyn
