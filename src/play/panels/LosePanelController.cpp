/*
 * Fills the lose panel from the finished run before showing it, and charges one energy for a
 * replay unless energy is unlimited. With none left the player stays on the panel and gets the
 * energy popup, or a message where no popup prefab is set.
 */
#include "play/panels/LosePanelController.h"

#include "engine/draw/Image.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "play/Descriptions.h"
#include "play/boosters/ItemMessagePanel.h"
#include "play/level/GameController.h"

namespace sizzlyn {

void LosePanelController::Init(const LevelRun& run) {
    objectiveIcon->SetArt(IconOf(run.goals.objectiveType));
    objectiveProgressText->SetText(run.ProgressText());
    conditionTile->SetActive(run.goals.conditionType > ConditionKind::None);
    conditionIcon->SetArt(IconOf(run.goals.conditionType));
    conditionTick->SetArt(tickSprites[run.CheckGameCondition() ? 1 : 0]);
    Show();
}

void LosePanelController::OnClickReplay() {
    // Checked before the energy is touched, so that a second tap is not charged again.
    if (IsLeaving()) return;

    if (DataController& data = *DataController::instance; !data.IsUnlimitedEnergy()) {
        // An energy of 1 is enough for a replay and leaves 0.
        if (data.Energy() <= 0) return AskForEnergy();
        data.SetEnergy(data.Energy() - 1);
    }
    const int chapter = Game().levelData->chapter;
    LeaveFor(ProgressOf(chapter).GetGamePlayScene(chapter));
}

void LosePanelController::AskForEnergy() const {
    if (energyPanelPrefab) {
        energyPanelPrefab.Instantiate(*Owner().Parent());
    } else {
        ItemMessagePanel::Tell([] { return Tr("lose_no_energy"); });
    }
}

}  // namespace sizzlyn
