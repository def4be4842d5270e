#pragma once

#include <span>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "play/Pool.h"
#include "play/food/Food.h"

namespace sizzlyn {

/// A kind of dish, and how one is built.
struct FoodPrefab {
    FoodBaseAsset foodBase;
    Template<Food> build;
};

/// The scene's dishes: makes and recycles them, and knows which ingredients make which.
class FoodFactory final : public Component, public Singleton<FoodFactory> {
public:
    static constexpr int NO_FOOD = -1;

    /// The first with an id is the only one that counts.
    std::vector<FoodPrefab> foodPrefabs;

    /// A dish at the origin of `parent`. Null when the menu has no such dish.
    Food* SpawnFoodById(int id, Object& parent);
    void DisposeFood(Food& food) { foodsPool.Return(food); }
    /// The dish made of exactly these ingredients, or `NO_FOOD`.
    int GetMergeFoodId(std::span<const int> ids) const;

private:
    void OnCreate() override { ClaimInstance(Lifetime::Scene); }
    const FoodPrefab* PrefabOf(int id) const;

    Pool<Food> foodsPool;
};

}  // namespace sizzlyn
