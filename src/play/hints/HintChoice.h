#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "play/Stations.h"

namespace sizzlyn {

struct FoodBaseAsset;

/// The next useful tap.
struct Hint {
    const IStation* station = nullptr;
    /// It takes a double tap.
    bool isThrowingAway = false;
};

/// A kitchen's stations, each kind in its order of priority.
struct KitchenStations {
    std::vector<Ref<IServePlate>> plates;
    std::vector<Ref<ITopping>> toppings;
    std::vector<Ref<IMachine>> machines;
    std::vector<Ref<IIngredientHolder>> holders;

    /// Those that are switched on in the scene.
    static KitchenStations InScene();
};

/// The tap that gets one of the ordered dishes to its customer soonest; between equals, the first of them.
std::optional<Hint> ChooseHint(const KitchenStations& kitchen, const std::vector<const FoodBaseAsset*>& orders);

}  // namespace sizzlyn
