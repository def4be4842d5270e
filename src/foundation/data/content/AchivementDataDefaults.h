#pragma once

#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "foundation/data/content/TableCheck.h"

namespace sizzlyn {

/// One achievement, with a target and a reward for each of its steps.
struct AchivementDataDefault {
    std::string id;
    std::string AchivementName;
    std::string AchivementDes;
    std::vector<int> Target;
    std::vector<int> Reward;

    void ListFields(Fields& field) {
        field("id", id);
        field("AchivementName", AchivementName);
        field("AchivementDes", AchivementDes);
        field("Target", Target);
        field("Reward", Reward);
    }
};

/// The achievements' definitions. The player's progress in them is `GameData::achivementDatas`.
struct AchivementDataDefaults {
    std::vector<AchivementDataDefault> Achivement;

    void ListFields(Fields& field) { field("Achivement", Achivement); }

    void Validate(TableCheck& check) const {
        check.Require("Achivement", !Achivement.empty());
        for (const AchivementDataDefault& achievement : Achivement) {
            check.RequireList("Target", achievement.Target, 1, TableCheck::IsPositive);
            check.RequireList("Reward", achievement.Reward, achievement.Target.size(), TableCheck::IsNotNegative);
        }
    }
};

}  // namespace sizzlyn
