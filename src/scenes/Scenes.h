#pragma once

#include "scenes/GameSettings.h"

namespace sizzlyn {

class Engine;

/// Starts the managers and tells the engine how to build every scene. The settings must outlive it.
void RegisterScenes(Engine& engine, const GameSettings& settings);

}  // namespace sizzlyn
