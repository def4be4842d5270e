/*
 * Builds the daily panel from the day's preferences and the player's rank, and hands out the video
 * gift. Starting it renews the flags if the day has changed, then covers the gift if needed and
 * creates the two packs. Closing it refreshes the menu button and passes on to the daily reward.
 */
#include "shop/offers/DailyOfferPanelController.h"

#include <algorithm>
#include <string_view>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerState.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "shop/MenuServices.h"
#include "shop/ads/AdsController.h"
#include "shop/offers/DailyOfferController.h"
#include "shop/offers/DailyOfferItemController.h"

namespace sizzlyn {
namespace {

bool IsGiftTaken() {
    return Prefs().GetInt(DailyOfferController::GIFT_TAKEN) != 0;
}

}  // namespace

void DailyOfferPanelController::OnStart() {
    // Must come first: the gift's cover and each pack's Init read the flags that this may reset.
    SetupDailyOffer();
    CoverGift();
    ShowDailyOffer();
    Open();
    PlaySfx(Sounds::POPUP);
}

void DailyOfferPanelController::SetupDailyOffer() {
    DailyOfferController::IsFirstOpenDailyOffer() = false;
    const int today = Host().clock->LocalNow().DayOfYear();
    // A match means the flags belong to today, so reopening the panel does not make taken things
    // available again.
    if (Prefs().GetInt(PlayerState::DAY_OF_YEAR) == today) return;

    Prefs().SetInt(PlayerState::DAY_OF_YEAR, today);
    for (const std::string_view key : DailyOfferController::PACK_TAKEN) Prefs().SetInt(key, 0);
    Prefs().SetInt(DailyOfferController::GIFT_TAKEN, 0);
}

void DailyOfferPanelController::CoverGift() const {
    // The cover has two causes, and a taken gift wins over a missing video when the text is
    // chosen.
    adsBlur->SetActive(IsGiftTaken() || !AdsController::Instance->IsRewardVideoAdsReady());
    adsBlurText->SetKey(IsGiftTaken() ? "offer_taken" : "video_not_ready");
}

void DailyOfferPanelController::ShowDailyOffer() const {
    // The clamp keeps offset + 1 inside the five templates: rank 1 gives templates 0 and 1, rank 3
    // gives 2 and 3, and rank 9 is held at 3 and 4.
    const int offset = std::clamp(DataController::instance->Rank() - 1, 0, 3);
    for (const int pack : {0, 1}) DailyOfferPrefabs[offset + pack].Instantiate(*ItemPanel).Init(pack);
}

void DailyOfferPanelController::OnClickAds() {
    if (!IsGiftTaken()) AdsController::Instance->ShowVideoReward(Guard([this] { OnEarnReward(); }), nullptr);
}

void DailyOfferPanelController::OnEarnReward() {
    // Tested again because the reward arrives later than the click, and the gift may have been
    // taken in between.
    if (IsGiftTaken()) return;

    Prefs().SetInt(DailyOfferController::GIFT_TAKEN, 1);
    Prefs().SetInt(PlayerState::TOTAL_WATCHED_ADS, Prefs().GetInt(PlayerState::TOTAL_WATCHED_ADS) + 1);
    CoverGift();
    VideoGift().AddWithEffects(*rewardTab, rewardTab);
    VideoGift().Report("reward");
    // Spending nothing still weighs the videos watched against the rank, and saves.
    DataController::instance->AddIapDaily(0);
}

void DailyOfferPanelController::OnHide() {
    // Only the call that actually starts the closing goes on, so the daily reward is not requested
    // twice.
    if (!Close()) return;

    if (const auto* offer = Find<DailyOfferController>()) offer->CanDisplayDailyOffer();
    if (auto* menu = Find<IMainMenu>()) menu->DislayDailyReward();
}

}  // namespace sizzlyn
