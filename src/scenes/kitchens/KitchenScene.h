#pragma once

#include "scenes/kitchens/Kitchen.h"
#include "scenes/level/LevelScene.h"

namespace sizzlyn {

class Engine;

struct KitchenScene {
    Kitchen& kitchen;
    LevelScene level;
};

/// Builds a whole restaurant for the current level and upgrades: the room, the stations and the level around them. The
/// plan must outlive the scene. It fills in the menu, `isEvent`, `hasReadyHint` and, unless given, the music of
/// `options`.
KitchenScene BuildKitchen(Object& root, const KitchenPlan& plan, LevelPlan options = {});

/// Registers each restaurant's scene under its name.
void RegisterKitchenScenes();

}  // namespace sizzlyn
