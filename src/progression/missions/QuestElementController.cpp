/*
 * Shows the mission at questIndex and handles the row's buttons. The mission is looked up afresh
 * each time, so after a swap the same row shows the new one. Claiming refreshes the live rows and
 * the panel, while a swap, paid by video or by rubies, refreshes this row alone.
 */
#include "progression/missions/QuestElementController.h"

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "progression/Features.h"
#include "progression/missions/QuestController.h"
#include "progression/missions/QuestPanelController.h"

namespace sizzlyn {

const Quest& QuestElementController::Mission() const {
    // at() throws for an index outside the list, so a row may be switched on only once its mission
    // is loaded.
    return *QuestController::instance->activeQuests.at(questIndex);
}

void QuestElementController::UpdateElementDetail() const {
    const Quest& quest = Mission();
    tittle->SetWording(quest.Name());
    description->SetWording(quest.Description());
    rewardText->SetText(std::to_string(quest.coinReward));
    progressText->SetWording(quest.Progress());
    progressBar->fillAmount = quest.ShareAt(static_cast<float>(quest.count));

    // An unfinished mission without an alternative in its tier shows neither swap button.
    const bool canSwap =
        !quest.isClaimed && !quest.IsCompleted() && QuestController::instance->CanRenewQuest(questIndex);
    const bool hasVideo = canSwap && Features::IsVideoOffered(adsName);
    tickIcon->SetActive(quest.isClaimed);
    claimBtn->SetActive(!quest.isClaimed && quest.IsCompleted());
    adsRefreshBtn->SetActive(hasVideo);
    rubyRefreshBtn->SetActive(canSwap && !hasVideo);
}

void QuestElementController::OnClickClaim() {
    const int gold = Mission().coinReward;
    Features::MainMenu().IncreaseCoin(claimBtn->Position(), gold);
    // The claim is on file before the gold is added, so a run that ends in between does not leave
    // the mission open to be claimed again.
    QuestController::instance->ClaimQuest(questIndex);
    DataController::instance->AddGold(gold);
    DataController::instance->SaveData(true);

    // The gold may have advanced another mission.
    for (const QuestElementController* row : panel->rows)
        if (row->IsLive()) row->UpdateElementDetail();
    panel->UpdatePanelDisplay();
}

void QuestElementController::OnClickAdsRefresh() {
    // Only the first callback swaps the mission; the second is empty and leaves the row as it was.
    Find<ILevelAds>()->ShowVideoReward(Guard([this] { OnEarnReward(); }), [] {});
}

void QuestElementController::OnEarnReward() {
    QuestController::instance->RenewQuest(questIndex);
    Find<ILevelAds>()->OnWatchAdsCompleted(adsName);
    UpdateElementDetail();
}

void QuestElementController::OnClickRubyRefresh() {
    // A refused payment ends the click before anything is swapped.
    if (!Features::PayRubies(REFRESH_PRICE)) return;
    DataController::instance->SaveData(true);
    QuestController::instance->RenewQuest(questIndex);
    UpdateElementDetail();
}

}  // namespace sizzlyn
