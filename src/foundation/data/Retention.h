#pragma once

/// Tells analytics on how many days the game was started, and how long ago the first of them was.
namespace sizzlyn::Retention {

/// Counts today, unless it is counted already. The third and the seventh day are reported to attribution.
void CountLaunch();
/// Keeps the player's keys for those reports, which are made before the save is loaded.
void RememberKeys(int totalKeys);

}  // namespace sizzlyn::Retention
