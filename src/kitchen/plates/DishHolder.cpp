/*
 * Keeps `activeFood` in step with the one dish a holder has, null meaning empty, while dishes are
 * spawned, merged, tapped and disposed of.
 */
#include "kitchen/plates/DishHolder.h"

#include "play/food/FoodAnimatorController.h"
#include "play/food/FoodFactory.h"

namespace sizzlyn {

bool DishHolder::TakeDish(int dishId, Object& parent) {
    if (activeFood) return false;
    activeFood = FoodFactory::instance->SpawnFoodById(dishId, parent);
    return !IsEmpty();
}

bool DishHolder::MergeIntoDish(int ingredientId) {
    Food* merged = activeFood ? activeFood->MergeFood(ingredientId) : nullptr;
    if (!merged) return false;
    // The merge may answer with a different object, so the pointer is replaced. A failed merge
    // leaves the old dish in place.
    activeFood = merged;
    BounceDish();
    return true;
}

bool DishHolder::TapDish() {
    if (!activeFood || !activeFood->OnClick()) return false;
    activeFood = nullptr;
    return true;
}

void DishHolder::DisposeDish() {
    if (activeFood) activeFood->DisposeFood();
    activeFood = nullptr;
}

void DishHolder::BounceDish() const {
    // Needs a dish, so callers must have checked for one.
    activeFood->Play(FoodAnimatorController::FOOD_APPEAR);
}

}  // namespace sizzlyn
