/*
 * Steps through a list of offers, remembering its place between calls. Each offer gets a callback
 * that asks for the next step when it closes; the shop gets none, so the chain ends there.
 */
#include "play/boosters/OfferCycle.h"

#include <vector>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "play/LevelServices.h"
#include "play/boosters/GamePlayBuyRuby.h"

namespace sizzlyn {

void OfferCycle::ShowPackInGame() {
    onStep.Emit();
    const auto steps = DataController::instance->IsShowMiniShop == 1
                           ? std::vector{Step::StarterPack, Step::FlashSale, Step::Shop}
                           : std::vector{Step::RubyPacks, Step::Shop};
    if (packIndex >= steps.size()) packIndex = 0;

    // The index moves on before the result is known, so neither a shown nor a failed step is
    // repeated. If the starter pack and the sale both decline, one call reaches the shop and
    // leaves 3, which the next call turns back to 0.
    bool isShown = false;
    while (!isShown && packIndex < steps.size()) isShown = Show(steps[packIndex++]);
}

bool OfferCycle::Show(Step step) {
    const std::function<void()> next = Guard([this] { ShowPackInGame(); });
    switch (step) {
        case Step::StarterPack: {
            auto* pack = Find<IStarterPackOffer>();
            return pack && pack->OfferStarterPack(next);
        }
        case Step::FlashSale: {
            auto* sale = Find<IFlashSaleOffer>();
            return sale && sale->OfferFlashSale(next);
        }
        case Step::RubyPacks:
            if (rubyPanelPrefab) rubyPanelPrefab.Instantiate(Owner()).onShopClose = next;
            return static_cast<bool>(rubyPanelPrefab);
        case Step::Shop: break;
    }
    auto* shop = Find<IShopWindow>();
    if (shop) shop->OpenShopPanel(IShopWindow::RUBY_TAB);
    return shop != nullptr;
}

}  // namespace sizzlyn
