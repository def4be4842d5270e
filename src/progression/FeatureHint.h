#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/ui/panels/UIController.h"

namespace sizzlyn {

/// A one-time tutorial that points at a feature's button, and holds the back key until the player has tapped there.
class FeatureHint final : public Component {
public:
    std::function<void()> onTap;

    void OnClickTut() {
        // First, so that whatever the tap opens gets on the panel stack.
        UIController::instance->SetCanBack(true);
        DestroyObject();
        if (onTap) onTap();
    }

private:
    void OnCreate() override { UIController::instance->SetCanBack(false); }
};

}  // namespace sizzlyn
