#pragma once

namespace sizzlyn {

class Random;

/// The gold for a video that may be offered when the player leaves a restaurant's panel after a win.
namespace FreeGold {

/// Whether a video is to be had and the player is short of gold: can pay for no upgrade, or has just declined to make
/// up a price in rubies. That refusal counts once.
bool TakeOccasion();
/// From 100 to 499, and mostly below 200.
int Draw(Random& random);

}  // namespace FreeGold

}  // namespace sizzlyn
