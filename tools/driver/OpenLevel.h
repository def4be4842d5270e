#pragma once

#include "foundation/data/content/LevelId.h"

/// Short cuts past the menus, for a game whose save is loaded. They spend no energy and mark no tutorial as seen, and
/// throw `DriverError`, having changed nothing, when the level or its scene does not exist.
namespace sizzlyn {

class Driver;
struct LevelData;

/// Makes the level current and loads its restaurant, main or event.
void OpenLevel(Driver& game, LevelId level);
/// The same behind the loading scene, as the menus do it.
void WalkIntoLevel(Driver& game, LevelId level);
/// The same as `OpenLevel` with the level's walk-through.
void OpenTutorial(Driver& game, LevelId level);
/// The same with a table made for the occasion, in the restaurant of its chapter.
void OpenCustomLevel(Driver& game, const LevelData& level);

}  // namespace sizzlyn
