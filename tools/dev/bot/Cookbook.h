#pragma once

#include <map>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// What a player has learned of a kitchen's dishes by a level.
class Cookbook {
public:
    Cookbook(const KitchenPlan& plan, int level);

    const KitchenPlan& plan;

    bool IsDish(int id) const { return dishes.contains(id); }
    const Recipe& RecipeOf(int dish) const { return dishes.at(dish); }
    /// Whether `dish` is `goal`, or can be made into it by adding to it.
    bool LeadsTo(int dish, int goal) const;
    /// Whether the game lets the ingredient go onto the dish.
    bool CanAdd(int dish, int ingredient) const;
    /// For each group of plates, the dish that all its recipes begin with. That much can be made before it is ordered.
    const std::map<int, int>& Staples() const { return staples; }

private:
    std::map<int, Recipe> dishes;
    std::map<int, int> staples;
};

}  // namespace sizzlyn
