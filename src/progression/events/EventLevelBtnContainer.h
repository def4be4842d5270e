#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "progression/events/EventLevelBoxController.h"
#include "progression/events/EventLevelBtnController.h"
#include "progression/levels/LevelRows.h"

namespace sizzlyn {

/// One shelf of an event's level list.
class EventLevelBtnContainer final : public Component {
public:
    std::array<Ref<EventLevelBtnController>, LEVELS_PER_ROW> levelBtns;
    Template<EventLevelBoxController> keyBoxPrefab;

    /// May be called again, when the list grows.
    void Init(int chapter, const LevelRow& row) const {
        for (std::size_t slot = 0; slot < levelBtns.size(); ++slot) {
            levelBtns[slot]->Owner().SetActive(slot < row.levels.size());
            if (slot < row.levels.size()) levelBtns[slot]->Init(chapter, row.levels[slot]);
        }
        if (row.hasBox) keyBoxPrefab.Instantiate(Owner(), levelBtns.at(row.levels.size())->Position());
    }

    /// Null when the level is not on this shelf.
    EventLevelBtnController* GetLevelBtn(int chapter, int id) const {
        for (const auto& button : levelBtns)
            if (button->Level() == LevelId{chapter, id}) return button;
        return nullptr;
    }
};

}  // namespace sizzlyn
