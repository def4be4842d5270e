/*
 * Shows the gold of a won level step by step, and can double it once for a watched video. Init
 * starts Reveal, which waits between its steps and keeps the buttons hidden until the gold is on
 * show. The amount shown first comes from the caller, while the doubling works on the
 * collectedGold of LevelDataController, so the two have to agree for the numbers to add up.
 */
#include "play/panels/WinPanelController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/LevelServices.h"
#include "play/effects/ComboTextController.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

/// A new player is spared videos until this level is won, unless the level at hand has been won twice before.
constexpr LevelId VIDEOS_BEGIN_AFTER{1, 3};
constexpr int WELL_KNOWN_STATE = 2;

}  // namespace

void WinPanelController::Init(int goldCollected, int /*xpReward*/) {
    Show();
    // What the video would add, which is the gold itself over again.
    x2CoinText->SetText(fmt::format("+{}", goldCollected));
    StartRoutine(Reveal(goldCollected));
}

Routine WinPanelController::Reveal(int gold) {
    // The key belongs to one particular win: with a key of 2, the card shows only while
    // LevelState() is 1.
    const bool grantsKey = Game().levelData->key == Game().LevelState() + 1;
    keyCard->SetActive(grantsKey);
    goldText->Owner().SetActive(false);
    buttons->SetActive(false);
    cardsAnimator->Play(grantsKey ? "start_2card" : "start_1card");
    co_await Seconds(0.4);

    goldText->SetText(std::to_string(gold));
    goldText->Owner().SetActive(true);
    PlaySfx(Sounds::COIN_COUNT);
    co_await Seconds(0.25);

    if (grantsKey) PlaySfx(Sounds::KEY);
    // Asked 0.65 seconds into the reveal (0.4 + 0.25) and not in Init, so a video that became
    // ready meanwhile still counts.
    videoRewardBtn->Owner().SetActive(CanOfferVideo());
    buttons->SetActive(true);
    co_await Seconds(1.5);

    cardsAnimator->Play(grantsKey ? "loop_2card" : "loop_1card");
}

bool WinPanelController::CanOfferVideo() {
    auto* ads = Find<ILevelAds>();
    if (!ads || !ads->IsRewardVideoAdsReady() || !ads->CanShowAds(ADS_NAME)) return false;
    // Either is enough: the set level has been won, or the level at hand has a state of 2 or more.
    return DataController::instance->GetLevelState(VIDEOS_BEGIN_AFTER.chapter, VIDEOS_BEGIN_AFTER.id) > 0 ||
           Game().LevelState() >= WELL_KNOWN_STATE;
}

void WinPanelController::OnClickContinue() {
    Game().LogFirstWinKro();
    LeaveForMenu();
}

void WinPanelController::OnClickShowRewardedVideo() {
    auto* ads = Find<ILevelAds>();
    if (!ads || IsLeaving()) return;

    // Switched off before the video starts, and not switched on again in this class, so one panel
    // asks for one video.
    videoRewardBtn->interactable = false;
    videoRewardBtn->Owner().isGrey = true;
    Game().isShowAds = true;
    ads->ShowVideoReward(Guard([this] { OnEarnReward(); }), [] {});
    ads->ResetTimeStamp();
}

void WinPanelController::OnEarnReward() {
    // A reward that is reported twice must not turn 120 into 480.
    if (std::exchange(isClaimX2, true)) return;
    if (auto* ads = Find<ILevelAds>()) ads->OnWatchAdsCompleted(ADS_NAME);

    int& collectedGold = LevelDataController::instance->collectedGold;
    // Made before the doubling, so that it names the gain: with 120 collected it reads "+120", and
    // the label then goes to 240.
    goldTextPrefab.Instantiate(goldText->Owner()).Init(fmt::format("+{}", collectedGold));
    collectedGold *= 2;
    goldText->SetText(std::to_string(collectedGold));
    PlaySfx(Sounds::COIN_COUNT);

    // Switching the row off and on lets what is left of it come in afresh.
    buttons->SetActive(false);
    videoRewardBtn->Owner().SetActive(false);
    buttons->SetActive(true);
}

}  // namespace sizzlyn
