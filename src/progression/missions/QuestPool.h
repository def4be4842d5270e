#pragma once

#include <memory>
#include <vector>

#include "progression/missions/Quest.h"

namespace sizzlyn {

using QuestPool = std::vector<std::unique_ptr<Quest>>;

/// Every mission of the game, easiest tier first.
QuestPool MakeQuestPool();

}  // namespace sizzlyn
