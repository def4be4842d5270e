/*
 * Prices the missing gold in rubies, then either takes that payment and runs the caller's upgrade
 * or records that the player declined. Init must come first, because it stores the callback, the
 * price and the analytics name that the click handler uses.
 */
#include "shop/exchanges/UpgradeWithRubyPanel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/LevelServices.h"

namespace sizzlyn {
namespace {

constexpr float CLOSING_SECONDS = 0.25f;

}  // namespace

void UpgradeWithRubyPanel::Init(int upgradeGold, std::function<void()> callback, std::string_view upgradeDes) {
    aUpgradeUsingRuby = std::move(callback);
    upgradeDestination = upgradeDes;
    panel->SetActive(true);
    Open();
    PlaySfx(Sounds::POPUP);

    const int gold = DataController::instance->Gold();
    // Integer division drops the remainder, and the price is at least 1: a shortfall of 130 gold
    // costs 130 / 20 = 6 rubies, one of 15 costs 1.
    ruby = std::max(1, (upgradeGold - gold) / GOLD_PER_RUBY);
    goldAmount->SetText(fmt::format("{}/{}", gold, upgradeGold));
    rubyAmount->SetText(std::to_string(ruby));
}

void UpgradeWithRubyPanel::OnClickUpgrade() {
    if (IsClosing()) return;

    DataController& data = *DataController::instance;
    // Too few rubies leads to the shop's ruby tab and leaves this panel open with its price and
    // callback intact.
    if (data.Ruby() < ruby) {
        if (auto* shop = Find<IShopWindow>()) shop->OpenShopPanel(IShopWindow::RUBY_TAB);
        return;
    }

    Close(CLOSING_SECONDS);
    data.SetRuby(data.Ruby() - ruby);
    // The exchange uses up all the gold the player holds, so the callback runs with the balance
    // already at zero.
    data.SetGold(0);
    data.SaveData(true);
    aUpgradeUsingRuby();
    APIController::Instance->LogEventSpentRuby(ruby, upgradeDestination);
}

void UpgradeWithRubyPanel::OnHide() {
    if (Close(CLOSING_SECONDS)) Prefs().SetInt(CLOSE_RUBY_UPGRADE, 1);
}

}  // namespace sizzlyn
