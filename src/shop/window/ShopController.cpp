/*
 * Opens the shop window on a chosen tab and keeps its ruby count up to date. Each way in stores
 * the tab in tempPanelIndex and goes through OnShow, which opens the popup only if isOpened is
 * false. The ruby panel is made when first needed and destroyed on closing, so the next visit
 * builds it for the player class of that moment.
 */
#include "shop/window/ShopController.h"

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

constexpr float CLOSING_SECONDS = 0.15f;

}  // namespace

void ShopController::OnCreate() {
    DataController::instance->onDataChange.Connect(*this, [this] { ShowRubies(); });
}

void ShopController::ShowRubies() const {
    rubyText->SetText(std::to_string(DataController::instance->Ruby()));
}

void ShopController::OpenShopPanel(int panelIndex) {
    PlaySfx(Sounds::POPUP);
    ShowTab(panelIndex);
}

void ShopController::ShowTab(int panelIndex) {
    tempPanelIndex = panelIndex;
    OnShow();
}

void ShopController::OnShow() {
    shopPanel->SetActive(true);
    // Before the tabs are switched: one of them may bring up a tutorial, which locks the stack.
    if (!std::exchange(isOpened, true)) Open();
    ShowRubies();

    // Tab numbers begin at 1 and the vector at 0, so ITEM_TAB is entry 1. A number outside the
    // list makes at() throw.
    tabs.at(tempPanelIndex - PACKAGE_TAB)->SetOn(true);
    packagePanel->SetActive(tempPanelIndex == PACKAGE_TAB);
    itemPanel->SetActive(tempPanelIndex == ITEM_TAB);
    // A living panel is only switched on or off, which also keeps the full range that OnShowMore
    // put there.
    if (IsAlive(rubyPanel)) {
        rubyPanel->SetActive(tempPanelIndex == RUBY_TAB);
    } else if (tempPanelIndex == RUBY_TAB) {
        rubyPanel = rubyPanelPrefabs.at(PlayerClass()).Instantiate(*rubyPanelContainer);
    }
}

void ShopController::OnShowMore() {
    if (IsAlive(rubyPanel)) rubyPanel->Destroy();
    const bool hasAds = PlayerClass() == 1 || PlayerClass() == 2;
    rubyPanel = (hasAds ? rubyPanelFullWithAds : rubyPanelFullWithoutAds).Instantiate(*rubyPanelContainer);
}

bool ShopController::ClosesAtOnce() const {
    return !IsInMenu();
}

void ShopController::OnHide() {
    // Cleared as the close begins, so a later OnShow asks to open again.
    isOpened = false;
    // Inside a level the plain window closes without animation; ShopInGameController overrides
    // that.
    Close(ClosesAtOnce() ? 0 : CLOSING_SECONDS);
}

void ShopController::OnClosed() {
    shopPanel->SetActive(false);
    itemPanel->SetActive(false);
    if (IsAlive(rubyPanel)) rubyPanel->Destroy();
    // Emptied before the call, so the action runs once and may itself set the next one.
    if (const auto action = std::exchange(onShopClose, nullptr)) action();
}

}  // namespace sizzlyn
