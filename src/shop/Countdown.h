#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"

namespace sizzlyn {

/// The ways in which the time left is written. All of them stop at zero.
namespace Countdown {

/// "01:05:09".
std::string Clock(double seconds);
/// " 01:05:09", or " 05:09" in the last hour.
std::string ShortClock(double seconds);
/// "1h 5m 9s", or "5m 9s" in the last hour.
std::string WithUnits(double seconds);
/// "10d5h 7m".
std::string InDays(double seconds);

/// Ticks at once and then at every interval of real time, so also over a frozen game.
Routine Every(float seconds, std::function<void()> tick);

}  // namespace Countdown

}  // namespace sizzlyn
