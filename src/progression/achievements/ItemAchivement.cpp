/*
 * Shows one achievement's state from the save and its definition, and pays out a tier on a click.
 * A claim changes the save first and then runs the same refresh and reordering that the panel
 * uses, so the tile moves straight on to its next tier.
 */
#include "progression/achievements/ItemAchivement.h"

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "progression/Features.h"
#include "progression/achievements/AchivementController.h"

namespace sizzlyn {

void ItemAchivement::SetUpData() const {
    const AchivementController& achievements = *AchivementController::instance;
    const int claimed = AchivementController::TiersClaimed(id);
    const int value = AchivementController::GetCurrentAchivementValue(id);
    const int target = achievements.GetAchivementTarget(id);
    const bool isFinished = claimed == AchivementController::TIERS;

    txtName->SetKey("achi_Name_" + NameOf(id));
    txtDes->SetKey("achi_Des_" + NameOf(id), target);
    txtRuby->SetText(std::to_string(achievements.GetAchivementReward(id)));
    // None to three tiers claimed index the four medals.
    imgMedal->SetArt(sprMedals[claimed]);
    // With two tiers claimed, the first two stars are lit and the third is not.
    for (int tier = 0; Image * star : imgStars) star->SetArt(tier++ < claimed ? sprStarEnable : sprStarBackGround);

    Reward->SetActive(!isFinished);
    BtnClaim->SetActive(achievements.IsClaimable(id));
    BtnClaimDisable->SetActive(!isFinished && value < target);
    if (isFinished || value >= target) {
        txtComplete->SetKey("achi_complete");
        progressBar->fillAmount = 1;
    } else {
        txtComplete->SetText(fmt::format("{}/{}", value, target));
        // The target counts from zero, not from the tier before: 12 of 50 fills 0.24 of the bar.
        progressBar->fillAmount = static_cast<float>(value) / static_cast<float>(target);
    }
}

void ItemAchivement::OnBtnClaimClick() {
    // Must be read before `idDone` changes, since the reward follows the tier under way.
    const int rubies = AchivementController::instance->GetAchivementReward(id);
    Features::MainMenu().IncreaseGem(imgRuby->Position(), rubies);
    DataController::instance->AddRuby(rubies);
    // The right side is evaluated first, so the reference is fetched last and still holds when it
    // is written.
    AchivementController::GetAchivementData(id).idDone = AchivementController::TiersClaimed(id) + 1;
    DataController::instance->SaveData(true);

    SetUpData();
    ReSortItemAchivement();
    if (auto* sideMenu = Find<ISideMenu>()) sideMenu->OnHideAchivementNotification(false);
}

// A tile that is neither finished nor claimable keeps its place, so a pass over all tiles leaves
// those between the two groups.
void ItemAchivement::ReSortItemAchivement() const {
    // A list shows its children from the back to the front.
    if (AchivementController::TiersClaimed(id) == AchivementController::TIERS) {
        Owner().MoveToFront();
    } else if (AchivementController::instance->IsClaimable(id)) {
        Owner().MoveToBack();
    }
}

}  // namespace sizzlyn
