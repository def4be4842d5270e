#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sizzlyn {

class Image;
class Label;
class SubLevelBtnController;
struct LevelData;

/// Shows what the selected level asks of the player, above the Play button.
class LevelCard final : public Component {
public:
    Ref<Label> titleText;
    std::vector<Ref<SubLevelBtnController>> subLevelBtns;
    /// Holds the goals.
    Ref<Object> detailLevel;
    Ref<Image> objectiveIcon;
    Ref<Label> objectiveText;
    Ref<Image> limitIcon;
    Ref<Label> limitText;
    /// On a tile of its own, which goes when the level has no condition.
    Ref<Image> conditionIcon;
    Ref<Label> descriptionText;
    Ref<Object> playBtn;

    void Show(const LevelData& level, int wins) const;
};

}  // namespace sizzlyn
