/*
 * Dishes are looked up by id, the sum of their ingredients' ids. SpawnFoodById prefers a pooled
 * dish and otherwise builds one from its prefab, while GetMergeFoodId adds up the ids to find the
 * result of a merge.
 */
#include "play/food/FoodFactory.h"

#include <algorithm>
#include <numeric>

namespace sizzlyn {

Food* FoodFactory::SpawnFoodById(int id, Object& parent) {
    if (Food* food = foodsPool.Take([id](const Food& pooled) { return pooled.FoodId() == id; })) {
        Object& body = food->Owner();
        // A pooled dish may still carry tweens, an offset and a scale from its last use, so all
        // are cleared before it is shown.
        food->StopAllTweens();
        body.SetParent(parent);
        body.localPosition = Vec3(0);
        body.scale = Vec2(1);
        body.SetActive(true);
        return food;
    }
    const FoodPrefab* prefab = PrefabOf(id);
    return prefab ? &prefab->build.Instantiate(parent) : nullptr;
}

int FoodFactory::GetMergeFoodId(std::span<const int> ids) const {
    const FoodPrefab* prefab = PrefabOf(std::reduce(ids.begin(), ids.end()));
    if (!prefab) return NO_FOOD;

    const auto isInRecipe = [&](int id) { return std::ranges::count(prefab->foodBase.ingredientIds, id) > 0; };
    // Different ingredients can have the same sum, as 1 + 4 and 2 + 3 do, so each id must also be
    // in the recipe.
    return std::ranges::all_of(ids, isInRecipe) ? prefab->foodBase.foodId : NO_FOOD;
}

const FoodPrefab* FoodFactory::PrefabOf(int id) const {
    const auto prefab = std::ranges::find(foodPrefabs, id, [](const FoodPrefab& each) { return each.foodBase.foodId; });
    return prefab == foodPrefabs.end() ? nullptr : &*prefab;
}

}  // namespace sizzlyn
