#pragma once

#include <functional>

#include "engine/scene/Template.h"

namespace sizzlyn {

class MainMenuController;

/// The ceremony for the last key of a restaurant: the next one is unlocked on the map, and the player is rewarded.
class RestaurantCompletion final : public Component {
public:
    Ref<MainMenuController> menu;
    Template<> unlockEffect;

    /// For the current restaurant.
    void Celebrate();

private:
    Routine HoldCeremony();
    Routine UnlockAndReward(int chapter);
    /// The reward is recorded as it is claimed, before `then` runs.
    void ShowReward(int chapter, int rubies, std::function<void()> then);
};

}  // namespace sizzlyn
