/*
 * Adds the pizza station's looks to the shared dish cooker: when an oven's dish changes, the new
 * look is passed down through the layers of the pizza it holds.
 */
#include "kitchen/pizza/PizzaMachineController.h"

#include "kitchen/pizza/IngredientSpritePizzaController.h"

namespace sizzlyn {
namespace {

using Layer = IngredientSpritePizzaController;

// Layers may sit at any depth, so this visits the object and all its descendants.
void SetLook(const Object& object, void (Layer::*look)() const) {
    if (const Layer* layer = object.Get<Layer>()) (layer->*look)();
    for (const auto& child : object.Children()) SetLook(*child, look);
}

}  // namespace

void PizzaMachineController::SetUp() {
    DishCooker::SetUp();
    // Indexes count from 0: with two ovens in use, 0 and 1 work and 2 does not.
    SetInUse(countMachine < Equipment::CountInUse(id));
    machineSprite->SetEnabled(false);
}

void PizzaMachineController::Show(Change change) {
    DishCooker::Show(change);
    machineSprite->SetEnabled(!IsEmpty());
    // Past this point `activeFood` is dereferenced, so an emptied oven must leave here.
    if (IsEmpty()) return;

    const Object& pizza = activeFood->Owner();
    if (change == Change::Cooked) SetLook(pizza, &Layer::IsCompleted);
    if (change == Change::Burned) SetLook(pizza, &Layer::IsBurned);
    if (change == Change::Restored) SetLook(pizza, &Layer::IsSecondChange);
}

void PizzaMachineBase::SetUp() {
    Machine::SetUp();
    SetInUse(countMachine < Equipment::CountInUse(id));
    machineSprite->SetEnabled(!isUnlock);
}

}  // namespace sizzlyn
