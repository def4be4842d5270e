/*
 * Opens the panel, then runs one routine that waits for the missions and one that keeps the
 * countdown. UpdatePanelDisplay works out the chest's whole state from the missions and the stored
 * flag, so it can be called again after any change, as the rows do after a claim.
 */
#include "progression/missions/QuestPanelController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Skeleton.h"
#include "engine/draw/Image.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "progression/missions/QuestController.h"
#include "progression/missions/QuestElementController.h"
#include "shop/MenuServices.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

constexpr int CHEST_ENERGY_MINUTES = 30;

}  // namespace

void QuestPanelController::OnCreate() {
    PlaySfx(Sounds::POPUP);
    Open(Stacking::OffStack);
    UpdatePanelDisplay();
    StartRoutine(ShowMissions());
    StartRoutine(CountDown());
}

Routine QuestPanelController::ShowMissions() {
    // The panel can open while a draw is still writing its files. The list is filled in one go
    // without a wait, so once it is not empty it is complete.
    co_await Until([] { return !QuestController::instance->activeQuests.empty(); });
    // With two missions, the row with index 2 stays off.
    for (QuestElementController* row : rows)
        row->Owner().SetActive(row->questIndex < std::ssize(QuestController::instance->activeQuests));
    UpdatePanelDisplay();
}

Routine QuestPanelController::CountDown() {
    // The wait is the loop's step, so the first time shows at once.
    for (;; co_await Seconds(1)) {
        const auto left = static_cast<float>(QuestController::SecondsLeft());
        countDownText->SetKey("quest_countdown", WallClock::GetHours(left), WallClock::GetMinutes(left),
                              WallClock::GetSeconds(left));
    }
}

void QuestPanelController::UpdatePanelDisplay() const {
    const QuestController& quests = *QuestController::instance;
    // The two checks together find every unclaimed mission, finished or not. An empty list needs
    // its own test, since both find nothing in it and the chest would open.
    const bool isLocked = quests.activeQuests.empty() || quests.HasUncompletedQuest() || quests.HasClaimableQuest();
    const bool isTaken = !isLocked && QuestController::ClaimState();
    guideText->SetActive(isLocked);
    tick->SetActive(isTaken);
    claimBtn->SetActive(!isLocked && !isTaken);
    giftBox->Play(isTaken ? "open" : "idle_click", true);
    questTittle->SetKey(isTaken ? "daily_tittle_mission_next" : "daily_tittle_mission_end");

    // Two claimed missions of three show 2/3 and fill the mask to about 0.67.
    const auto claimed = std::ranges::count_if(
        quests.activeQuests, [](const Quest* quest) { return quest->IsCompleted() && quest->isClaimed; });
    questProgressText->SetWording(
        [claimed] { return fmt::format("{} {}/{}", Tr("achi_complete"), claimed, QuestController::MISSION_COUNT); });
    progressMask->fillAmount = static_cast<float>(claimed) / QuestController::MISSION_COUNT;
}

void QuestPanelController::OnClickClaim() {
    // If the panel does not close, the click ends here, with the flag unset and no reward given.
    if (!Close()) return;
    QuestController::SetClaimState(true);
    ShowReward(
        {.unlimitedEnergyMinutes = CHEST_ENERGY_MINUTES, .items = {{DataController::instance->GetRandomItemId(), 1}}});
}

}  // namespace sizzlyn
