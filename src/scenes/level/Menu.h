#pragma once

#include <functional>
#include <vector>

#include "play/food/FoodBaseAsset.h"

namespace sizzlyn {

class Object;

/// One dish that a kitchen can make.
struct Dish {
    /// The base first, then the toppings.
    std::vector<int> ingredientIds;
    /// False for a step on the way to other dishes, which nobody orders.
    bool isOrderable = true;
    /// It cannot be thrown away.
    bool isToss = false;
    bool isApplePie = false;
};

/// Adds a dish's picture to an object in the world: centred on it, and within `Stage::DISH_SIZE`.
using DishPainter = std::function<void(Object& parent, const FoodBaseAsset& dish)>;

/// What a restaurant serves. Plates and order boards show the same pictures.
struct Menu {
    std::vector<Dish> dishes;
    DishPainter paint;
};

/// Adds the scene's `FoodFactory` and `ProductFactory`, with a template for every dish of the menu.
void AddMenu(Object& root, const Menu& menu);

}  // namespace sizzlyn
