/*
 * Sends a gift code to the server and turns the answer into a reward or a failure page. `isAsking`
 * spans the request and decides the popup's life: closed while waiting, it is hidden and destroyed
 * once the answer has been dealt with.
 */
#include "menus/settings/GiftCodePanelController.h"

#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "foundation/online/APIController.h"
#include "shop/MenuServices.h"
#include "shop/packs/GiftPack.h"

namespace sizzlyn {

void GiftCodePanelController::OnClickRewardBtn() {
    // One request at a time; `Fail` clears the flag so that the player can retry.
    if (std::exchange(isAsking, true)) return;

    APIController::Instance->RedeemGiftCode(giftCodeInput->Text(),
                                            Guard([this](const std::string& gift) { OnRedeemSuccess(gift); }),
                                            Guard([this](const std::string& message) { GetGiftMessage(message); }));
}

void GiftCodePanelController::OnRedeemSuccess(std::string_view response) {
    const std::optional<GiftPack> gift = FromJson<GiftPack>(response);
    // The loop below reads both lists by one index, so three ids with two amounts are refused as a
    // whole.
    if (!gift || gift->ItemId.size() != gift->ItemAmount.size()) {
        failureText->SetKey("gift_code_unreadable");
        return Fail();
    }

    Reward reward{.gold = gift->GoldAmount,
                  .ruby = gift->RubyAmount,
                  .unlimitedEnergyMinutes = gift->UnlimitedEnergyTime,
                  .adsName = {}};
    for (std::size_t i = 0; i < gift->ItemId.size(); ++i)
        reward.items.push_back({gift->ItemId[i], gift->ItemAmount[i]});

    // Cleared before closing, or `OnClosed` would hide the popup and wait for an answer that has
    // already come.
    isAsking = false;
    OnClickClose();
    if (auto* popup = Find<IRewardPanel>()) popup->Init(std::move(reward));
}

void GiftCodePanelController::GetGiftMessage(std::string_view message) {
    failureText->SetPlainText(message);
    Fail();
}

void GiftCodePanelController::Fail() {
    isAsking = false;
    ShowFailurePage(true);
    // If the player closed the popup while waiting, nobody sees the failure page, so this finishes
    // the removal.
    if (IsClosing()) OnClickClose();
}

void GiftCodePanelController::ShowFailurePage(bool isShown) const {
    sendGiftCodePanel->SetActive(!isShown);
    sendFailurePanel->SetActive(isShown);
}

void GiftCodePanelController::OnClickClose() {
    // When no new close can begin and no answer is due, `OnClosed` cannot be relied on to destroy
    // the popup.
    if (!Close() && !isAsking) DestroyObject();
}

void GiftCodePanelController::OnClosed() {
    // The server may have spent the code already, so the popup stays, unseen, to hand on the answer.
    if (isAsking) {
        Owner().SetActive(false);
    } else {
        DestroyObject();
    }
}

}  // namespace sizzlyn
