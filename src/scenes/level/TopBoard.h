#pragma once

/// The displays along the top of a level. Each goes on the level's canvas.
namespace sizzlyn {

class ComboBarController;
class GoalsTarget;
class LevelBoard;
class Object;

/// The limit, the objective, the condition and the active boosters, with their tooltips.
LevelBoard& AddTopBoard(Object& canvas);
/// At the left end of a board, so that it comes and goes with that.
ComboBarController& AddComboBar(LevelBoard& board);
GoalsTarget& AddGoalsCard(Object& canvas);

}  // namespace sizzlyn
