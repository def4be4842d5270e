#pragma once

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Tells what ice cream is good for. It waits switched off in its scene.
class IceCreamPanelController final : public Popup {
public:
    void OnShow() override {
        Owner().SetActive(true);
        Open();
    }
    void OnShow(Object& /*parent*/) override { OnShow(); }
    void OnClickInfo() { OnShow(); }

private:
    void OnClosed() override { Owner().SetActive(false); }
};

}  // namespace sizzlyn
