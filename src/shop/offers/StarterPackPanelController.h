#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "foundation/ui/panels/Popup.h"
#include "shop/offers/StarterPackController.h"

namespace sizzlyn {

class Label;

/// The starter pack's panel for one of its windows.
class StarterPackPanelController final : public Popup {
public:
    Ref<StarterPackController> starterPack;
    StarterPackController::Window window = StarterPackController::Starter;
    Ref<Label> countDownText;
    /// Runs when the pack is declined.
    std::function<void()> callBack;

    void OnHide() override;
    void OnClickBuy();

private:
    void OnStart() override;
};

}  // namespace sizzlyn
