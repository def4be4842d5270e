#pragma once

#include "foundation/online/account/ClearAllDataController.h"
#include "foundation/online/account/LogOutController.h"
#include "foundation/online/login/LoginPanelController.h"

/// The account's popups that the title screen and the menus open. Each function is also the panel's template.
namespace sizzlyn {

/// Offers both sign-ins, and a sign-out to a player who is signed in. It is the settings' "save progress" too.
LoginPanelController& AddLoginPromptPanel(Object& parent);
/// Tells the player that the sign-in has worked.
LoginPanelController& AddSignedInPanel(Object& parent);
LoginPanelController& AddLoginRewardPanel(Object& parent);

LogOutController& AddLogOutPanel(Object& parent);
ClearAllDataController& AddDeleteAccountPanel(Object& parent);

}  // namespace sizzlyn
