#pragma once

namespace sizzlyn {

class Object;
struct MenuScene;

/// The missions, the achievements and the reminders, which live for as long as the app does.
void AddProgressionManagers(Object& parent);

/// Gives the main menu its energy bar, missions, login reward, achievements, truck and event restaurants.
void AddProgression(MenuScene& menu);

}  // namespace sizzlyn
