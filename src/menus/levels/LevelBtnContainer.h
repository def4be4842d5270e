#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "menus/levels/KeyBoxBtnController.h"
#include "menus/levels/LevelBtnController.h"
#include "progression/levels/LevelRows.h"

namespace sizzlyn {

/// One shelf of the level list.
class LevelBtnContainer final : public Component {
public:
    std::array<Ref<LevelBtnController>, LEVELS_PER_ROW> levelBtns;
    Template<KeyBoxBtnController> keyBoxPrefab;

    /// May be called again, when the list grows.
    void Init(int chapter, const LevelRow& row) const {
        for (std::size_t slot = 0; slot < levelBtns.size(); ++slot) {
            if (slot < row.levels.size()) {
                levelBtns[slot]->Init(chapter, row.levels[slot]);
            } else {
                levelBtns[slot]->Owner().SetActive(false);
            }
        }
        if (row.hasBox) keyBoxPrefab.Instantiate(Owner(), levelBtns.at(row.levels.size())->Position());
    }

    /// Null when the level is not on this shelf.
    LevelBtnController* GetLevelBtn(int chapter, int id) const {
        for (const auto& button : levelBtns)
            if (button->Chapter() == chapter && button->Index() == id) return button;
        return nullptr;
    }
};

}  // namespace sizzlyn
