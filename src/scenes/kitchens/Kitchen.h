#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "play/Stations.h"
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

class Machine;
class ServePlateController;

/// One station as it was built.
struct BuiltStation {
    /// A slot or a plate as the player sees it.
    struct Spot {
        Vec3 position;
        /// A plate is `Standby` while it is empty and `Completed` while it holds a dish.
        MachineStates status;
        /// 0 while it holds nothing.
        int dish;
        /// Seconds until it is cooked or, once it is, until it burns.
        float timeRemain;
    };

    const StationPlan* plan = nullptr;
    Ref<Object> root;
    /// One for each cooking place, spout or assembly plate; only one for a batch cooker, a drink machine or a
    /// dispenser.
    std::vector<Ref<Machine>> machines;
    std::vector<Ref<ServePlateController>> plates;
    /// The padlocks of its places, which its layout shows on those that are not in use: on all of them while the
    /// station is locked for the level. Empty where there are none.
    std::vector<Ref<Object>> covers;
    /// From the root to a part of the bin or the body that no plate covers.
    Vec2 tapOffset{0};

    /// Its first `T`, such as the bin or the first machine. Throws when it has none.
    template <class T>
    T& Get() const {
        return *Ref<T>(root->GetInChildren<T>(Search::IncludeInactive));
    }

    /// Where to tap a bin, a dispenser, or a machine as a whole.
    Vec3 TapPosition() const { return root->Position() + Vec3(tapOffset, 0); }
    /// The machines that are in use at this upgrade level.
    std::vector<Spot> SlotsInUse() const;
    /// The same for plates, cups, assembly plates, skewers and glasses.
    std::vector<Spot> PlatesInUse() const;
};

/// The way to a running kitchen's stations, for walk-throughs, tests and the bot. There is one in a restaurant scene.
class Kitchen final : public Component {
public:
    explicit Kitchen(const KitchenPlan& plan) : plan(plan) {}

    const KitchenPlan& plan;
    /// In the plan's order.
    std::vector<BuiltStation> stations;

    /// By machine id or, for a bin or a dispenser, by ingredient id. Throws for any other.
    const BuiltStation& Station(int id) const;
};

}  // namespace sizzlyn
