#pragma once

#include "foundation/ui/panels/NoticePanel.h"
#include "foundation/ui/panels/QuitPanelController.h"

/// The popups that any screen may need. Each function is also the panel's template.
namespace sizzlyn {

/// Hidden until `OnShow`.
QuitPanelController& AddQuitPanel(Object& parent);
NoInternetPanel& AddNoInternetPanel(Object& parent);
InternetWaringPanel& AddInternetWarningPanel(Object& parent);

}  // namespace sizzlyn
