/*
 * Dishes share their price lookup, optional animation and disposal here; the price comes from the
 * current restaurant's progress and depends on the ingredients alone.
 */
#include "play/food/Food.h"

#include "foundation/data/RestaurantProgress.h"
#include "play/food/FoodAnimatorController.h"
#include "play/food/FoodFactory.h"

namespace sizzlyn {

int Food::GetFoodValue() const {
    return CurrentProgress().GetFoodValue(IngredientIds());
}

void Food::Play(std::string_view state) const {
    if (const auto* animator = Owner().Get<FoodAnimatorController>()) animator->Play(state);
}

void Food::DisposeFood() {
    // Hidden first, so the dish is already switched off when the pool takes it.
    Owner().SetActive(false);
    FoodFactory::instance->DisposeFood(*this);
}

}  // namespace sizzlyn
