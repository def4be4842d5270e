#pragma once

/// The ids that stand for currencies in reward lists, beside the boosters of `ItemType`.
namespace sizzlyn::RewardItem {

inline constexpr int GOLD = 100400;
inline constexpr int RUBY = 100500;
inline constexpr int UNLIMITED_ENERGY = 100600;  ///< Its amount is minutes.

}  // namespace sizzlyn::RewardItem
