#pragma once

#include "engine/input/TapBlocker.h"

namespace sizzlyn {

/// Puts a shield in front of everything, as a child of `surface`, that swallows every tap in its reach until it is
/// destroyed: the whole window, or `surface`'s own rectangle.
Ref<Object> ShieldTaps(Object& surface, TapBlocker::Reach reach = TapBlocker::Reach::WholeWindow);

/// What comes up where the player may be tapping, such as a popup, a spotlight or an ad, takes no tap until it has
/// settled: until it has been on screen this long, in real time, and the animations that it and what is below it have
/// begun have run.
inline constexpr float SETTLE_SECONDS = 0.4f;

/// Shields taps until `surface` has settled, counted from the frame after the one on which it was first drawn. So a
/// finger already on its way as it came up cannot reach it: a press that the shield took is no tap when it is let go,
/// even after the shield has lifted, and one that began before the surface came up is no tap on it either.
Ref<Object> ShieldUntilSettled(Object& surface, TapBlocker::Reach reach = TapBlocker::Reach::WholeWindow);

}  // namespace sizzlyn
