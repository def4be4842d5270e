#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// A popup that stays in its scene. Its own object is always on, so that it can be found by type; `panel` comes and
/// goes.
class ResidentPopup : public Popup {
public:
    Ref<Object> panel;

    bool IsOpen() const { return panel->IsActiveSelf() && !IsClosing(); }

protected:
    void Show() {
        panel->SetActive(true);
        Open();
    }

    void OnClosed() override { panel->SetActive(false); }
};

}  // namespace sizzlyn
