#pragma once

#include <array>
#include <string_view>

/// The pictures that stand for the game's items and goals, for code that chooses one at run time.
namespace sizzlyn::Icons {

/// The picture of a booster or a `RewardItem`; empty for any other id.
std::string_view OfItem(int itemId);

// Each by its goal code less one.
inline constexpr std::array<std::string_view, 3> OBJECTIVES{"icons/coin", "icons/heart", "icons/dish"};
inline constexpr std::array<std::string_view, 2> LIMITS{"icons/clock", "icons/customer"};
inline constexpr std::array<std::string_view, 3> CONDITIONS{"icons/no_burn", "icons/no_trash", "icons/no_leave"};

}  // namespace sizzlyn::Icons
