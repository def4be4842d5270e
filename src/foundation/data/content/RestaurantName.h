#pragma once

#include <string>

namespace sizzlyn {

/// The localization key of a restaurant's name, or an event's. The name in the content tables is English only.
std::string RestaurantNameKey(int chapter);

}  // namespace sizzlyn
