#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace sizzlyn {

class GamePlayBuyRuby;

/// Leads a player who is short of rubies through the offers, one after another as each is closed, and last to the shop.
/// It sits on the panel that asked for rubies. An offer that the scene lacks, or that cannot be shown, is passed over.
class OfferCycle final : public Component {
public:
    Template<GamePlayBuyRuby> rubyPanelPrefab;

    Signal<> onStep;

    void ShowPackInGame();

private:
    enum class Step { StarterPack, FlashSale, RubyPacks, Shop };

    /// False if there is nothing to show for that step.
    bool Show(Step step);

    std::size_t packIndex = 0;
};

}  // namespace sizzlyn
