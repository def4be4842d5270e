#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "play/food/FoodBaseAsset.h"

namespace sizzlyn {

/// A dish on a plate, in a cup or on a machine. Dishes come from the `FoodFactory` and go back to it.
class Food : public Component {
public:
    FoodBaseAsset foodBase;

    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
    /// The gold that it earns at the ingredients' upgrade levels, in a main or an event restaurant.
    int GetFoodValue() const;

    /// Replaces this dish with the one that ingredient `id` makes of it. Null, with nothing changed, when there is
    /// none.
    virtual Food* MergeFood(int id) = 0;
    /// The player's tap. True when the dish has left whatever held it.
    virtual bool OnClick() = 0;

    /// Plays a state of its `FoodAnimatorController`.
    void Play(std::string_view state) const;
    /// Hides the dish and returns it to the pool.
    void DisposeFood();
};

/// A dish that takes no ingredient, and that a tap simply lets go of.
class Coffee final : public Food {
public:
    Food* MergeFood(int) override { return nullptr; }
    bool OnClick() override { return true; }
};

}  // namespace sizzlyn
