#pragma once

/// Stages the situations in which the shop's panels come up.

namespace sizzlyn {

class Driver;

/// Loads a new player's save and gives it that many keys.
void LoadPlayer(int keys);
/// Loads the main menu afresh, and closes whatever it opens by itself.
void VisitMenu(Driver& game);
/// Opens a level of the first restaurant and runs its clock out, as far as the continue popup.
void RunOutOfTime(Driver& game);
/// Sits through the video that has been asked for, whichever source it comes from, and closes it.
void WatchVideo(Driver& game);

}  // namespace sizzlyn
