#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Template.h"
#include "play/panels/EndPanel.h"

namespace sizzlyn {

class Image;
class Label;
struct LevelRun;

/// Closes a lost level: shows how far the objective got and whether the condition held, and offers another try.
class LosePanelController : public EndPanel {
public:
    Ref<Image> objectiveIcon;
    Ref<Label> objectiveProgressText;
    /// Switched off in a level without a condition.
    Ref<Object> conditionTile;
    Ref<Image> conditionIcon;
    Ref<Image> conditionTick;
    /// For a condition that was broken, and one that held.
    std::array<std::string_view, 2> tickSprites;
    /// Opens when the player has no energy for a replay.
    Template<> energyPanelPrefab;

    virtual void Init(const LevelRun& run);
    /// Starts the level again, in a main or an event restaurant, for one energy.
    void OnClickReplay();
    void OnClickUpgrade() { LeaveForMenu(); }
    void OnHide() override { LeaveForMenu(); }

private:
    void AskForEnergy() const;
};

}  // namespace sizzlyn
