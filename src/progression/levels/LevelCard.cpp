/*
 * Fills the card from the level's data and the number of its wins. It keeps no state, so Show has
 * to be called again whenever the selected level changes.
 */
#include "progression/levels/LevelCard.h"

#include <string>

#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/content/LevelData.h"
#include "play/Descriptions.h"
#include "progression/levels/SubLevelBtnController.h"

namespace sizzlyn {

void LevelCard::Show(const LevelData& level, int wins) const {
    titleText->SetKey("levels_level", level.id);
    // Wins are counted from 1: with two wins, the first two markers get true as their first
    // argument. The second argument marks the win that equals the level's key.
    for (int win = 1; const auto& marker : subLevelBtns) {
        marker->Init(win <= wins, win == level.key);
        ++win;
    }

    objectiveIcon->SetArt(IconOf(level.ObjectiveType()));
    objectiveText->SetText(std::to_string(level.Objective()));
    limitIcon->SetArt(IconOf(level.LimitType()));
    limitText->SetKey(level.LimitType() == LimitKind::Seconds ? "levels_seconds" : "common_times", level.Limit());

    const bool hasCondition = level.ConditionType() > ConditionKind::None;
    // The parent is the tile, so its background goes along with the icon.
    conditionIcon->Owner().Parent()->SetActive(hasCondition);
    if (hasCondition) conditionIcon->SetArt(IconOf(level.ConditionType()));

    // The goal, and in red beneath it the rule that the level may not see broken.
    const std::string objective(DescriptionOf(level.ObjectiveType()));
    const std::string condition(hasCondition ? DescriptionOf(level.ConditionType()) : "");
    // The lambda holds copies of the strings and the amount, so it stays valid after `level` is
    // gone. It calls Tr each time it runs, not once up front.
    descriptionText->SetWording([objective, amount = level.Objective(), condition] {
        std::string description = Tr(objective, amount);
        if (!condition.empty()) description += "\n<color=#dc4637>" + Tr(condition) + "</color>";
        return description;
    });
}

}  // namespace sizzlyn
