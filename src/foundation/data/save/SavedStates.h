#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Fields.h"

/// The small records inside the save. `Key()` tells apart those of one list.
namespace sizzlyn {

/// A level's state is how often it was won, up to this.
inline constexpr int MAX_LEVEL_STATE = 3;

/// The stock of one booster.
struct ItemState {
    int id = 0;
    int quantity = 0;
    bool hasClaimFree = false;

    std::int64_t Key() const { return id; }
    void ListFields(Fields& field) {
        field("id", id);
        field("quantity", quantity);
        field("hasClaimFree", hasClaimFree);
    }
};

/// The upgrade level of one machine or ingredient.
struct UpgradeState {
    int id = 0;
    int level = 0;

    std::int64_t Key() const { return id; }
    void ListFields(Fields& field) {
        field("id", id);
        field("level", level);
    }
};
using MachineState = UpgradeState;
using IngredientState = UpgradeState;

/// How often one level was won.
struct LevelState {
    int chapterId = 0;
    int id = 0;
    int level = 0;

    std::int64_t Key() const { return std::int64_t{chapterId} << 32 | static_cast<std::uint32_t>(id); }
    void ListFields(Fields& field) {
        field("chapterId", chapterId);
        field("id", id);
        field("level", level);
    }
};

/// The progress in one achievement.
struct AchivementData {
    std::string id;
    int CurrentValue = 0;
    int idDone = 0;

    void ListFields(Fields& field) {
        field("id", id);
        field("CurrentValue", CurrentValue);
        field("idDone", idDone);
    }
};

struct AchivementDatas {
    std::vector<AchivementData> ListAchivementData;

    void ListFields(Fields& field) { field("ListAchivementData", ListAchivementData); }
};

}  // namespace sizzlyn
