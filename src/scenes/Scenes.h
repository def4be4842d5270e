#pragma once

#include "scenes/GameSettings.h"

namespace sizzlyn {

class Engine;

/// Tells the engine how to build every scene. The settings must outlive it.
void RegisterScenes(Engine& engine, const GameSettings& settings);

}  // namespace sizzlyn
