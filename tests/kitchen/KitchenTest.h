#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "foundation/ui/bus/Message.h"
#include "kitchen/machine/Machine.h"
#include "kitchen/plates/ServePlateController.h"
#include "play/level/GameController.h"
#include "scenes/kitchens/KitchenScene.h"
#include "tests/kitchen/SampleKitchens.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {

/// A restaurant built from a plan by the real builders, into which only the test's own customers come.
class KitchenTest : public FoundationTest {
protected:
    struct Setting {
        /// Of every machine and ingredient.
        int upgrades = 1;
        std::vector<int> boosters;
        ConditionKind condition = ConditionKind::None;
        PlayerTier tier = PlayerTier::Normal;
        /// The level played; the last one unless given.
        int level = 0;
    };

    /// Replaces the kitchen that was open.
    void Open(const KitchenPlan& plan, const Setting& setting);
    void Open(StationKind machine, const Setting& setting) { Open(SampleKitchen(machine), setting); }
    void Open(StationKind machine) { Open(machine, Setting()); }

    const BuiltStation& Station(int id) const { return scene->kitchen.Station(id); }
    Machine& MachineAt(int index = 0) const { return *Station(Sample::MACHINE).machines.at(index); }
    /// The plates of a sample kitchen, whichever station has them.
    const std::vector<Ref<ServePlateController>>& Plates() const;
    /// The dish on each plate in use, or 0.
    std::vector<int> Dishes() const;
    LevelRun& Tally() const { return scene->level.game.run; }

    void TapAt(Vec3 position);
    void TapStation(int id) { TapAt(Station(id).TapPosition()); }
    /// Seats a customer of endless patience, and waits for the order.
    void Order(const std::vector<int>& dishes);
    /// Starts the first slot of a sample cooker as a player would, and waits until its food is done.
    void Cook();
    /// The messages of that type since the kitchen was opened.
    std::vector<Message> Heard(TavroMessageType type) const;

    std::optional<KitchenScene> scene;

private:
    std::deque<KitchenPlan> plans;
    std::vector<Message> heard;
    int seatsTaken = 0;
};

}  // namespace sizzlyn
