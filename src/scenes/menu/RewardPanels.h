#pragma once

#include <string_view>

#include "engine/scene/Template.h"

namespace sizzlyn {

class LevelUpPanelController;
class RewardPanelController;

/// Hidden until `Init`.
RewardPanelController& AddRewardPanel(Object& parent);
LevelUpPanelController& AddLevelUpPanel(Object& parent);

/// An icon that flies in front of everything.
Template<> FlyingProp(std::string_view icon);

}  // namespace sizzlyn
