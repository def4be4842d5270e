#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Asks whether to leave the game. It stays in the main menu, and is shown by the back key when nothing else is open.
class QuitPanelController final : public Popup {
public:
    /// Everything that is seen of the panel.
    Ref<Object> backdround;

    using Popup::OnShow;
    void OnShow() override;
    void OnClickQuit();

private:
    void OnClosed() override;
};

}  // namespace sizzlyn
