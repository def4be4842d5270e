/*
 * Turns the dishes of a restaurant into builder functions and stores them in two factories: one
 * list makes foods, the other makes orders. Both kinds of builder go through the same body helper
 * and the same painter, so a dish looks alike on a plate and on an order board, apart from its
 * zoom. When the lists are full, their builders are run on a sample object for `PrepareArtOf`.
 */
#include "scenes/level/Menu.h"

#include "engine/animation/Animator.h"
#include "play/food/ComonFood.h"
#include "play/food/FoodAnimatorController.h"
#include "play/food/FoodFactory.h"
#include "play/food/ProductFactory.h"

namespace sizzlyn {
namespace {

constexpr float ORDER_ICON_ZOOM = 0.84f;

Object& AddDishBody(Object& parent, std::string name, const FoodBaseAsset& kind, const DishPainter& paint, float zoom) {
    Object& body = parent.AddChild(std::move(name) + std::to_string(kind.foodId));
    body.Add<Animator>("level/food");
    body.Add<FoodAnimatorController>();

    // The zoom sits on this child, so the body and its components keep their own scale.
    Object& picture = body.AddChild("Picture");
    picture.zoom = zoom;
    paint(picture, kind);
    return body;
}

Food& AddFoodBehaviour(Object& body, const Dish& dish) {
    auto& food = body.Add<ComonFood>();
    food.isToss = dish.isToss;
    food.isApplePie = dish.isApplePie;
    return food;
}

FoodPrefab FoodPrefabOf(const Dish& dish, const DishPainter& paint) {
    const auto kind = FoodBaseAsset::Of(dish.ingredientIds);
    // Captures copies, because the factory keeps the builder after `AddMenu` has returned and its
    // arguments may be gone.
    return {kind, [=](Object& parent) -> Food& {
                Food& food = AddFoodBehaviour(AddDishBody(parent, "Food", kind, paint, 1), dish);
                food.foodBase = kind;
                return food;
            }};
}

ProductPrefab ProductPrefabOf(const Dish& dish, const DishPainter& paint) {
    const auto kind = FoodBaseAsset::Of(dish.ingredientIds);
    return {kind, [=](Object& parent) -> Product& {
                auto& product = AddDishBody(parent, "Order", kind, paint, ORDER_ICON_ZOOM).Add<Product>();
                product.foodBase = kind;
                return product;
            }};
}

}  // namespace

void AddMenu(Object& root, const Menu& menu) {
    auto& foods = root.AddChild("FoodFactory").Add<FoodFactory>();
    auto& products = root.AddChild("ProductFactory").Add<ProductFactory>();
    for (const Dish& dish : menu.dishes) {
        foods.foodPrefabs.push_back(FoodPrefabOf(dish, menu.paint));
        if (dish.isOrderable) products.productPrefabs.push_back(ProductPrefabOf(dish, menu.paint));
    }

    // Must follow the loop: the callback walks the finished lists.
    PrepareArtOf(root, [&](Object& sample) {
        for (const FoodPrefab& prefab : foods.foodPrefabs) prefab.build(sample);
        for (const ProductPrefab& prefab : products.productPrefabs) prefab.build(sample);
    });
}

}  // namespace sizzlyn
