/*
 * Runs the upgrade flow that the machine and ingredient tabs share. Selecting a button restarts a
 * routine that hides the details, waits, and fills them in, calling the subclass's ShowStats on
 * the way. A paid tap takes the gold and then calls Upgrade, which raises the level, broadcasts
 * and saves before a second routine shows the effect and redraws everything. The selected button
 * and the isUpgrading flag are shared by all these steps, so a button must be selected before any
 * upgrade.
 */
#include "menus/upgrades/UpgradeScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/data/DataController.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/bus/MessageManager.h"
#include "menus/upgrades/LevelSelectHelper.h"
#include "shop/exchanges/UpgradeWithRubyPanel.h"

namespace sizzlyn {

void UpgradeStat::Show(std::string_view now, std::string_view next, bool hasNext, std::string_view unitKey) const {
    for (const auto& [label, figure] : {std::pair(current, now), std::pair(upgraded, next)}) {
        if (unitKey.empty()) {
            label->SetText(figure);
        } else {
            label->SetKey(unitKey, figure);
        }
    }
    // The texts are compared, not the numbers, so figures that read the same keep the ordinary
    // colour.
    upgraded->color = next == now ? current->color : gain;
    upgradedBlock->SetActive(hasNext);
}

void UpgradeScreen::ShowAsFree(bool isFree) {
    paidLook->SetActive(!isFree);
    freeLook->SetActive(isFree);
}

void UpgradeScreen::OnCreate() {
    for (const auto& button : buttons) button->Init();
    ShowAsFree(false);
    // FirstChoice falls back on the front of the list, which must not be read when the list is
    // empty.
    if (buttons.empty()) return;

    Select(FirstChoice());
    BringIntoView(*current);
}

// Prefers the recommended item, then the first unlocked one that the gold covers, and at last
// simply the first button.
UpgradeButton& UpgradeScreen::FirstChoice() const {
    for (const auto& button : buttons)
        if (kind.IsRecommended(button->id)) return *button;
    for (const auto& button : buttons)
        if (kind.IsUnlocked(button->id) && kind.Price(button->id) <= DataController::instance->Gold()) return *button;
    return *buttons.front();
}

void UpgradeScreen::BringIntoView(const UpgradeButton& button) const {
    if (button.Position().y < list->Position().y) list->SetNormalisedPosition(0);
}

void UpgradeScreen::Select(UpgradeButton& button) {
    // Nothing is selected yet on the first call.
    if (current) current->OnLostFocus();
    current = button;
    button.focusFrame->SetActive(true);
    RefreshDetail();
}

void UpgradeScreen::RefreshDetail() {
    // Stopping the earlier routine keeps two quick selections from both filling the panel.
    refresh.Stop();
    refresh = StartRoutine(ShowDetail());
}

Routine UpgradeScreen::ShowDetail() {
    for (const auto& block : {detailPanel, costPanel, maxedNotice}) block->SetActive(false);
    co_await Seconds(kind.detailDelay);

    // Read after the wait, so the details belong to the button selected at that time.
    const int id = current->id;
    const bool hasNext = !kind.IsMaxed(id);
    nameText->SetWording([key = current->nameKey, fallback = kind.Name(id)] { return TrOr(key, fallback); });
    currentImage->SetArt(current->Sprite());
    nextImage->SetArt(current->Sprite(1));
    nextLook->SetActive(hasNext);
    upgradePriceText->SetText(std::to_string(kind.Price(id)));
    ShowStats(id, hasNext);

    detailPanel->SetActive(true);
    costPanel->SetActive(hasNext);
    maxedNotice->SetActive(!hasNext);
    if (hasNext) PopButton();
}

void UpgradeScreen::PopButton() {
    const auto scaleTo = [this](float scale, Ease ease) -> Tween& {
        return StartTween(upgradeBtn->scale, Vec2(scale), 0.1f, ease, [this](Vec2 now) { upgradeBtn->scale = now; })
            .Keyed("UpgradeBtn");
    };
    // Swells to 1.2, dips to 0.95 and settles at 1, each in 0.1 seconds. The callbacks copy
    // scaleTo because this function returns long before they run.
    scaleTo(1.2f, Ease::QuintOut).Then([=] {
        scaleTo(0.95f, Ease::QuintInOut).Then([=] { scaleTo(1, Ease::QuintIn); });
    });
}

void UpgradeScreen::OnClickUpgrade() {
    // A second tap is ignored until ShowUpgrade has finished, so one upgrade can't be bought over
    // another that is still being shown.
    if (isUpgrading || kind.IsMaxed(current->id)) return;

    SpawnEffect(tapParticle, upgradeBtn->Position(), 1);
    PlaySfx(Sounds::UPGRADE);
    PopButton();

    DataController& data = *DataController::instance;
    const int price = kind.Price(current->id);
    if (data.Gold() >= price) {
        // The gold is taken here and not in Upgrade, which is why calling Upgrade directly costs
        // nothing. With 300 gold and a price of 120, 180 remain.
        data.SetGold(data.Gold() - price);
        Upgrade();
        APIController::Instance->LogEventSpentGold(price, kind.source);
    } else if (auto* exchange = Find<UpgradeWithRubyPanel>()) {
        exchange->Init(price, Guard([this] { Upgrade(); }), kind.source);
    }
}

void UpgradeScreen::Upgrade() {
    isUpgrading = true;
    const int id = current->id;
    // The price goes with the present level, so it is read before the level rises; the message
    // then carries the new level and the old price.
    const int price = kind.Price(id);
    kind.SetLevel(id, kind.Level(id) + 1);
    Broadcast(kind.message, {kind.Level(id), price});
    DataController::instance->SaveData(true);
    // The button is passed along so that the effect appears on the upgraded item even if the
    // selection moves during the delay.
    StartRoutine(ShowUpgrade(current));
}

Routine UpgradeScreen::ShowUpgrade(Ref<UpgradeButton> button) {
    co_await Seconds(kind.effectDelay);
    SpawnEffect(upgradeEffect, button->Position(), 1);
    // All of them, since the recommendation has moved on.
    for (const auto& each : buttons) each->Init();
    RefreshDetail();
    isUpgrading = false;
}

Vec2 UpgradeScreen::SuggestedButtonPosition() const {
    // A zero vector stands for having nothing to suggest.
    return LevelSelectHelper::CanUpgrade(kind) ? Vec2(upgradeBtn->Position()) : Vec2(0);
}

}  // namespace sizzlyn
