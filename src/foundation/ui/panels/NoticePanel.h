#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// A popup with nothing to decide: it opens when it is made, and can only be closed.
class NoticePanel : public Popup {
public:
    void OnClickClose() { Close(); }

private:
    void OnCreate() override { Open(); }
};

/// Shown by the settings to a player who asks to sign in while offline.
class NoInternetPanel final : public NoticePanel {};

/// Shown by `UIController::SpawnInternetWarning` for anything else that needs a connection.
class InternetWaringPanel final : public NoticePanel {};

}  // namespace sizzlyn
