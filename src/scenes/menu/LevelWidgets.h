#pragma once

#include <array>
#include <string_view>

#include "engine/core/Action.h"
#include "scenes/kit/Place.h"

namespace sizzlyn {

class LevelCard;
class LevelListScroll;
class Object;
class Skeleton;

/// What a restaurant's panel is made of: a list of shelves on the left, and a card on the right.
namespace LevelWidgets {

inline constexpr Vec2 CONTENT_SIZE{1460, 707};
inline const Kit::Place LIST_PLACE{-360, 0, 740, CONTENT_SIZE.y};
inline const Kit::Place CARD_PLACE{382, 0, 696, CONTENT_SIZE.y};
/// Played, current and locked.
inline constexpr std::array<std::string_view, 3> CAKES{"menu/cake_played", "menu/cake_current", "menu/cake_locked"};

/// Shelves go into its view's content.
LevelListScroll& AddLevelList(Object& parent);
Object& AddShelf(Object& list);
/// Where a cake or a chest stands on its shelf.
Kit::Place ShelfSlot(int slot);
/// Three stars in a row, of which so many are won.
Object& AddStars(Object& parent, std::string name, const Kit::Place& place, int won, int of = 3);
Skeleton& AddKey(Object& parent, const Kit::Place& place);
/// The card has room for a row of boosters at `BOOSTER_ROW_Y`.
LevelCard& AddLevelCard(Object& parent, Action onPlay);
inline constexpr float BOOSTER_ROW_Y = -132;
inline const Kit::Place PLAY_PLACE{0, -272, 420, 116};
inline const Kit::Place GOALS_PLACE{0, 52, 640, 196};

}  // namespace LevelWidgets

}  // namespace sizzlyn
