#pragma once

#include <functional>
#include <vector>

#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Offers two ruby packs that suit the player's class, inside a level.
class GamePlayBuyRuby final : public Popup {
public:
    /// Each has a pack for every class.
    std::vector<Ref<Object>> firstPacks;
    std::vector<Ref<Object>> secondPacks;
    /// Runs once the panel has gone.
    std::function<void()> onShopClose;

private:
    void OnStart() override;
    void OnClosed() override;
};

}  // namespace sizzlyn
