#pragma once

#include <optional>
#include <string>

#include "foundation/data/save/GameData.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {

/// Restarts the game and holds it to its word about the save: the app that ends leaves the last save that it wrote,
/// whole, and the app that follows loads that very save. Each failure throws `DriverError`.
class SaveCheck {
public:
    /// Takes the game's `afterStep` while it lives.
    explicit SaveCheck(Driver& game);
    ~SaveCheck();
    SaveCheck(const SaveCheck&) = delete;
    SaveCheck& operator=(const SaveCheck&) = delete;

    void Restart(Driver::Ending ending, double secondsAway);
    /// How many launches were seen to load the save that the app before them left.
    int CheckedLoads() const { return checkedLoads; }

private:
    void AfterStep();

    Driver& game;
    const Files::Path path;
    /// The bytes that the app which ended left, and the save in them until the next app has loaded it.
    std::optional<std::string> left;
    std::optional<GameData> awaited;
    int checkedLoads = 0;
};

}  // namespace sizzlyn
