#pragma once

namespace sizzlyn {

class Object;
struct GameSettings;

/// Adds the analytics logger and the account, with the popups that the account opens by itself. Both outlive the scene.
void AddAccountManagers(Object& parent, const GameSettings& settings);

}  // namespace sizzlyn
