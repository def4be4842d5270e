/*
 * Picks a layer's picture by ingredient level: raw beneath a `Food`, baked elsewhere.
 */
#include "kitchen/pizza/IngredientSpritePizzaController.h"

#include "play/food/Food.h"

namespace sizzlyn {

void IngredientSpritePizzaController::OnEnable() {
    Owner().GetInParent<Food>() ? IsTavro() : IsCompleted();
}

void IngredientSpritePizzaController::Show(const LevelPictures& pictures) const {
    ShowLevel(foodSprite, pictures, Equipment::IngredientLevel(ingredientId));
    // Clears the tint that `IsBurned` leaves.
    foodSprite->color = oriColor;
}

}  // namespace sizzlyn
