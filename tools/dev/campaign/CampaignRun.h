#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/data/DataController.h"
#include "platform/base/Random.h"
#include "tools/dev/campaign/MenuBot.h"
#include "tools/dev/campaign/SaveCheck.h"
#include "tools/driver/FirstError.h"

namespace sizzlyn {

struct CampaignOptions {
    /// How often the app is ended and launched again: in so many of a hundred moves, where a level is one move.
    int restartPercent = 0;
    /// Of the bot's pauses and restarts.
    std::uint64_t seed = 1;
    /// Where to put a picture of the screen before the first tap on each kind of control.
    Files::Path shots;
};

/// The bot's way through the game by taps alone, from wherever the save stands.
class CampaignRun {
public:
    struct Tally {
        int wins = 0;
        int losses = 0;
        int restarts = 0;
        /// Of the restarts, those that ended the app without a chance to save.
        int kills = 0;
        /// Spent with the game in front, as the player would count them.
        double seconds = 0;
        /// Outside the kitchens, by action.
        std::map<std::string, int> taps;
    };

    explicit CampaignRun(Driver& game, CampaignOptions options = {});

    /// Until that restaurant has given all its keys and its reward, and the menu has no more to say. Throws when the
    /// game logs an error or the way on is barred.
    void Complete(int chapter);
    const Tally& Total() const { return tally; }
    /// Of the restarts, those after which the next app was seen to load the last save whole.
    int CheckedLoads() const { return saves.CheckedLoads(); }

private:
    /// Tells whether there was anything but the menu itself to attend to.
    bool Move(int chapter);
    void PlayLevel(bool isCutShort);
    void Restart();
    void Wait(double seconds);
    void NoteTap(const std::string& action);
    void CheckWayOn() const;

    Driver& game;
    const CampaignOptions options;
    Random dice;
    Finger finger;
    MenuBot menus;
    SaveCheck saves;
    FirstError firstError;
    Tally tally;
    int lossesInARow = 0;
    double secondsSinceLevel = 0;
};

}  // namespace sizzlyn
