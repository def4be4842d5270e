#pragma once

#include <string_view>

#include "foundation/data/content/LevelData.h"

/// The pictures and words by which the player knows goals and boosters. What has none answers the empty name.
namespace sizzlyn {

std::string_view IconOf(ObjectiveKind objective);
std::string_view IconOf(LimitKind limit);
std::string_view IconOf(ConditionKind condition);

/// Localization keys. An objective's text takes its amount.
std::string_view DescriptionOf(ObjectiveKind objective);
std::string_view DescriptionOf(LimitKind limit);
std::string_view DescriptionOf(ConditionKind condition);
std::string_view BoosterDescription(int itemId);

}  // namespace sizzlyn
