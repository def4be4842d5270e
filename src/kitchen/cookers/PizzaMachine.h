#pragma once

#include <vector>

#include "kitchen/cookers/TimedCooker.h"

namespace sizzlyn {

/// The festival's oven, which bakes one kind of pizza and hands it straight to a customer.
class PizzaMachine final : public TimedCooker {
public:
    PizzaMachine() : TimedCooker({.skin = SkinBy::MachineLevel, .tapAreaOff = CookerTraits::TapAreaOff::Never}) {}

    Ref<Object> foodPos;
    /// The pizzas that its puppet has a skin for: "1" is the first.
    std::vector<int> cookableFoodIds;
    /// The one that it bakes.
    int activeFoodId = 0;

    bool FillIngredent() override;
    int HeldFoodId() const override { return activeFoodId; }

private:
    void Step() override;
    bool Deliver() override { return ServeCustomer(activeFoodId, *foodPos); }
    void Discard() override;
};

}  // namespace sizzlyn
