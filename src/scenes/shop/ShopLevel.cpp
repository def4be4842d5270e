/*
 * Hangs the shop's window and offers on a level's gameplay canvas.
 */
#include "scenes/shop/ShopLevel.h"

#include "engine/scene/Object.h"
#include "play/panels/EndGameItemPanel.h"
#include "scenes/shop/ExchangePanels.h"
#include "scenes/shop/OfferPanels.h"
#include "scenes/shop/ShopWindow.h"
#include "shop/exchanges/BuyOrWatchAdsItemPanel.h"

namespace sizzlyn {

void AddShop(EndGameItemPanel& continues) {
    // `gamePlayCanvas` must be set before this call. The continue popup is stored as a builder.
    Object& canvas = *continues.gamePlayCanvas;
    continues.buyOrWatchPanelPrefab = AddContinuePanel;
    AddStarterPack(canvas);
    AddFlashSale(canvas);
    AddShopWindow(canvas, ShopSite::Level);
}

}  // namespace sizzlyn
