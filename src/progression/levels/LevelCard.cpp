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
    for (int win = 1; const auto& marker : subLevelBtns) {
        marker->Init(win <= wins, win == level.key);
        ++win;
    }

    objectiveIcon->SetArt(IconOf(level.ObjectiveType()));
    objectiveText->SetText(std::to_string(level.Objective()));
    limitIcon->SetArt(IconOf(level.LimitType()));
    limitText->SetKey(level.LimitType() == LimitKind::Seconds ? "levels_seconds" : "common_times", level.Limit());

    std::string description = Tr(DescriptionOf(level.ObjectiveType()), level.Objective());
    const bool hasCondition = level.ConditionType() > ConditionKind::None;
    conditionIcon->Owner().Parent()->SetActive(hasCondition);
    if (hasCondition) {
        conditionIcon->SetArt(IconOf(level.ConditionType()));
        description += "\n<color=#dc4637>" + Tr(DescriptionOf(level.ConditionType())) + "</color>";
    }
    descriptionText->SetText(description);
}

}  // namespace sizzlyn
