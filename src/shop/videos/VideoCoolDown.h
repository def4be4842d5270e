#pragma once

#include <string_view>

namespace sizzlyn {

/// The wait between two videos that the ladder and the shop's tile share. It is kept in the save.
namespace VideoCoolDown {

/// Brings it up to date, and answers the seconds left.
int Count();
/// Starts it at the length of that placement's cool-down, and saves.
void Start(std::string_view adsName);

}  // namespace VideoCoolDown

}  // namespace sizzlyn
