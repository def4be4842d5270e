/*
 * Turns a plan's dishes into a menu and gives it the function that paints them. Painting adds a
 * child object for each ingredient picture, with a sprite controller that knows the pictures of
 * the three levels. Pizzas take a path of their own, as their layers have raw and cooked looks.
 */
#include "scenes/kitchens/KitchenMenu.h"

#include <algorithm>

#include "kitchen/layout/LevelSprites.h"
#include "kitchen/pizza/IngredientSpritePizzaController.h"
#include "kitchen/pizza/PizzaPlateController.h"
#include "scenes/kitchens/KitchenArt.h"

namespace sizzlyn {
namespace {

void AddLayer(Object& dish, const KitchenPlan& plan, int ingredientId, std::string_view part) {
    const LevelPictures pictures = KitchenArt(plan).AtEachLevel(ingredientId, part);
    const int level = Equipment::IngredientLevel(ingredientId);
    // Empty means that nothing is drawn at this level or below. `Paint` relies on this skip when
    // it asks for a "top" of every ingredient.
    if (pictures.at(level - 1).empty()) return;

    Object& layer = dish.AddChild(std::string(plan.KeyOf(ingredientId)));
    auto& sprite = layer.Add<IngredientSpriteController>();
    sprite.ingredientId = ingredientId;
    sprite.ingredientLevel = level;
    sprite.sprites = pictures;
    sprite.foodSprite = layer.Add<Image>(pictures[level - 1]);
}

void AddPizzaLayer(Object& dish, const KitchenPlan& plan, int ingredientId) {
    const KitchenArt art(plan);
    Object& layer = dish.AddChild(std::string(plan.KeyOf(ingredientId)));
    auto& sprite = layer.Add<IngredientSpritePizzaController>();
    sprite.ingredientId = ingredientId;
    sprite.sprites = art.FoodAtEachLevel(ingredientId, "raw");
    sprite.spriCooked = art.AtEachLevel(ingredientId);
    // The layer starts out with its cooked look.
    sprite.foodSprite = layer.Add<Image>(sprite.spriCooked.at(Equipment::IngredientLevel(ingredientId) - 1));
}

void Paint(Object& dish, const KitchenPlan& plan, const Recipe& recipe) {
    if (recipe.front() == PizzaPlateController::BASE_ID) {
        for (const int id : recipe) AddPizzaLayer(dish, plan, id);
        return;
    }
    // The tops need a second pass to come after every main layer: {a, b} gives a, b, a's top, b's
    // top.
    for (const int id : recipe) AddLayer(dish, plan, id, {});
    for (const int id : recipe) AddLayer(dish, plan, id, "top");
}

/// Nothing is gained by throwing away a plain drink that pours itself, so a hasty double tap is not taken for that.
bool IsPlainDrink(const KitchenPlan& plan, const Recipe& dish) {
    return dish.size() == 1 && plan.SourceOf(dish.front()).Role() == StationRole::Refiller;
}

}  // namespace

Menu MenuOf(const KitchenPlan& plan) {
    // Upgrade levels are read when a dish is painted, not when the menu is made.
    Menu menu{.paint = [&plan](Object& parent, const FoodBaseAsset& dish) { Paint(parent, plan, dish.ingredientIds); }};
    for (const Recipe& dish : plan.Dishes()) {
        // Comparing in order is enough for `isOrderable`, because `Dishes` returns the recipes
        // unchanged and adds no reordered copy of them. `isApplePie` depends on the kitchen, so it
        // is the same for all its dishes.
        menu.dishes.push_back({.ingredientIds = dish,
                               .isOrderable = std::ranges::find(plan.recipes, dish) != plan.recipes.end(),
                               .isToss = IsPlainDrink(plan, dish),
                               .isApplePie = plan.Has(StationKind::ApplePieMachineController)});
    }
    return menu;
}

}  // namespace sizzlyn
