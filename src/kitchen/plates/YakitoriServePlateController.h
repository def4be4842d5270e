#pragma once

#include <array>

#include "kitchen/plates/ServePlateController.h"

namespace sizzlyn {

/// A tray that holds one skewer for each upgrade level of its grill.
class YakitoriServePlateController final : public ServePlateController {
public:
    YakitoriServePlateController()
        : ServePlateController({.picture = PlateTraits::Picture::AsBuilt, .switchesTapArea = false}) {}

    /// The ingredient with which the tray is unlocked.
    int foodId = 10;
    int idMachine = 0;
    std::array<Ref<Food>, 3> YakiFoods;
    /// From left to right; the skewers of each level are centred on the middle one.
    std::array<Ref<Object>, 5> spawnPosition;

    /// Fills every empty place.
    bool StoreCookedFood(int dishId) override;
    /// Taps the skewers in order, until one leaves.
    void ServeFood() override;
    Food* HeldFood() const override;

private:
    void SetUp() override;
    bool AutoServe() override;
};

}  // namespace sizzlyn
