#pragma once

#include <string_view>

#include "shop/MenuServices.h"

namespace sizzlyn {

/// What several progression features ask of the menu and the shop.
namespace Features {

/// Throws outside the main menu.
IMainMenu& MainMenu();

/// Takes the price, or opens the shop's rubies and answers false. The caller saves.
bool PayRubies(int price);

/// Whether a rewarded video is ready and that placement may show one.
bool IsVideoOffered(std::string_view adsName);

}  // namespace Features

}  // namespace sizzlyn
