#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "foundation/data/content/LevelId.h"

/// Small things that the shop's panels and offers have in common.

namespace sizzlyn {

class Button;
struct Reward;

bool HasWon(LevelId level);
/// 0..4.
int PlayerClass();

bool IsInMenu();
/// Where popups go, in the menu or in a level.
Object& PopupCanvas();
/// Tells the menu, where there is one, that a popup is in front.
void NotePopupInMenu();
/// Opens the menu's reward popup, which grants it.
void ShowReward(Reward reward);

/// A button that is not available is grey and does nothing.
void SetAvailable(Button& button, bool isAvailable);

// Preferences that hold a moment of the wall clock, to about a minute.
void StampNow(std::string_view key);
double SecondsSinceStamp(std::string_view key);

}  // namespace sizzlyn
