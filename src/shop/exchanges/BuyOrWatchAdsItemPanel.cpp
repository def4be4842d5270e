/*
 * Freezes a stopped level and offers to go on with it for a booster, rubies or a video. `Init`
 * fills the panel and connects it to changes in the player's data and to the steps of the offers.
 * The use, the reward and the close button each pass through `Leave`, which succeeds once, and
 * then give the level its answer. A purchase takes the rubies first and goes on as a use.
 */
#include "shop/exchanges/BuyOrWatchAdsItemPanel.h"

#include <algorithm>
#include <string_view>

#include "engine/Host.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/LevelData.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Icons.h"
#include "foundation/ui/Sounds.h"
#include "platform/analytics/Analytics.h"
#include "play/boosters/OfferCycle.h"
#include "play/level/GameController.h"
#include "play/panels/EndGameItemPanel.h"
#include "play/panels/UseItemPanel.h"
#include "shop/PurchaseProp.h"
#include "shop/ads/AdsController.h"
#include "shop/exchanges/ContinueTerms.h"

namespace sizzlyn {
namespace {

constexpr int MOST_RUBY_PROPS = 10;

}  // namespace

void BuyOrWatchAdsItemPanel::Init(int id) {
    itemId = id;
    game = Find<GameController>();
    endGameItemPanel = Find<EndGameItemPanel>();
    game->isShowAds = true;
    Time::SetScale(0);
    Open();
    PlaySfx(Sounds::POPUP);

    // With no reason to give, the title keeps the text it already has.
    if (const std::string_view reason = ContinueReason(id, game->run.goals.conditionType); !reason.empty())
        tittle->SetKey(reason);
    const auto terms = ContinueTerms::Of(id);
    descriptionText->SetKey(terms.description, terms.amount);
    adsDescriptionText->SetKey(terms.videoDescription, terms.videoAmount);
    itemIcon->SetArt(Icons::OfItem(id));
    itemIconAds->SetArt(Icons::OfItem(id));

    UpdateRubyText();
    UpdateDisplay();
    DataController::instance->onDataChange.Connect(*this, [this] { UpdateRubyText(); });
    offers->onStep.Connect(*this, [this] { UpdateDisplay(); });
}

void BuyOrWatchAdsItemPanel::OnUpdate() {
    // Once a booster is used the stock may fall from 1 to 0, and a refresh would swap in the buy
    // button while the panel closes. The video side is not refreshed here, since each yes from
    // `CanShowAds` is logged as an offer.
    if (!IsClosing()) ShowStock();
}

void BuyOrWatchAdsItemPanel::UpdateRubyText() const {
    rubyText->SetText(std::to_string(DataController::instance->Ruby()));
}

void BuyOrWatchAdsItemPanel::ShowStock() const {
    // A quantity below zero counts as none, so exactly one of the two buttons is active.
    const int stock = std::max(DataController::instance->GetItemQuantity(itemId), 0);
    buyItem->SetActive(stock == 0);
    useItem->SetActive(stock > 0);
    itemQuantity->SetText(std::to_string(stock));
}

void BuyOrWatchAdsItemPanel::UpdateDisplay() const {
    ShowStock();
    // There may be no ads service, in which case the video side stays hidden.
    auto* ads = Find<ILevelAds>();
    freeItem->SetActive(ads && ads->IsRewardVideoAdsReady() && ads->CanShowAds(adsName) &&
                        !endGameItemPanel->hasWatchAds);
    // The two sides mirror each other: with the video at x = 150 the booster sits at -150, and
    // alone it moves to the centre. `freeItem` must be switched before this line reads it.
    buyOrUseItem->localPosition.x = freeItem->IsActiveSelf() ? -freeItem->localPosition.x : 0;
}

void BuyOrWatchAdsItemPanel::OnClickBuyAndUseItem() {
    // `Leave` comes only after the payment, so this test is what stops a second tap from paying
    // again while the panel closes.
    if (IsClosing()) return;

    DataController& data = *DataController::instance;
    // 40 rubies are enough and leave 0, while 39 lead to an offer and the panel stays open.
    if (data.Ruby() < PRICE) return ShowPackInGame();

    APIController::Instance->LogEventUseItem("buy.item", std::to_string(PRICE));
    data.SetRuby(data.Ruby() - PRICE);
    OnClickUseItem();
}

void BuyOrWatchAdsItemPanel::OnClickUseItem() {
    // Leaving comes first, so a repeated tap uses up no second booster.
    if (!Leave()) return;

    DataController::instance->UseItem(itemId, 1);
    DataController::instance->SaveData(true);
    Continue(ContinueTerms::Of(itemId).amount);
}

void BuyOrWatchAdsItemPanel::OnClickWatchAds() {
    // The panel stays open during the video. Without a reward nothing changes, and the player can
    // still choose another way.
    if (auto* ads = Find<ILevelAds>()) ads->ShowVideoReward(Guard([this] { OnEarnReward(); }), nullptr);
}

void BuyOrWatchAdsItemPanel::OnEarnReward() {
    // A reward that arrives after the panel was left by another way is dropped, and no quota is
    // used for it.
    if (!Leave()) return;

    // Kept on the end-of-game panel, where `UpdateDisplay` reads it to hide the video side from
    // then on.
    endGameItemPanel->hasWatchAds = true;
    if (auto* ads = Find<ILevelAds>()) ads->OnWatchAdsCompleted(adsName);
    Continue(ContinueTerms::Of(itemId).videoAmount);
    Host().analytics->LogEvent("item_used", {{"name", DataController::instance->GetItemName(itemId)}});
}

void BuyOrWatchAdsItemPanel::OnClickClose() {
    if (Leave()) game->OnPlayerCancelItemPanel();
}

bool BuyOrWatchAdsItemPanel::Leave() {
    // `Close` fails when the panel is already closing, which is what holds the level to a single
    // answer. The game is handed the function itself rather than its present result, so it can ask
    // again later.
    if (!Close()) return false;
    // A video that has paid may still be on screen, and the level is about to run behind it.
    game->EndShowAds(&AdsController::IsAdOnScreen);
    return true;
}

void BuyOrWatchAdsItemPanel::Continue(int amount) const {
    // Only customers and seconds come in amounts. Any other booster gives a second chance and
    // ignores `amount`.
    switch (itemId) {
        case ItemType::Add_Customers: return game->OnClickAddCustomer(amount);
        case ItemType::Add_Seconds: return game->OnClickAddSeconds(amount);
        default: return game->OnClickSecondChance();
    }
}

void BuyOrWatchAdsItemPanel::ShowPackInGame() const {
    offers->ShowPackInGame();
}

void BuyOrWatchAdsItemPanel::IncreaseGem(Vec3 from, int totalGem) {
    // A gain of 25 rubies sends 10 props and a gain of 3 sends 3. The balance is not touched.
    StartRoutine(SendRubies(from, std::min(totalGem, MOST_RUBY_PROPS)));
}

Routine BuyOrWatchAdsItemPanel::SendRubies(Vec3 from, int count) {
    for (int i = 0; i < count; ++i) {
        PurchaseProp& ruby = PurchaseProp::Spawn(propPrefab, RewardItem::RUBY, Owner(), from);
        ruby.onArrival = [] { PlaySfx(Sounds::COIN); };
        ruby.ScatterTo(rubyBar->Position(), {});
        // One prop leaves per frame, so they stream out instead of starting as one heap.
        co_await NextFrame();
    }
}

void BuyOrWatchAdsItemPanel::IncreaseItem(const Object& parent) {
    // Two props fly whatever number of boosters was gained.
    PurchaseProp::ScatterItems(propPrefab, {itemId, itemId}, Owner(), parent.Position(), itemIcon->Position());
}

}  // namespace sizzlyn
