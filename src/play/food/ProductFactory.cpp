/*
 * Icons are taken from the pool by dish id, or built from the first prefab with that id. What can
 * be ordered is worked out afresh on each call from the current level, so newly unlocked dishes
 * show up without any update here.
 */
#include "play/food/ProductFactory.h"

#include <algorithm>

#include "foundation/data/LevelDataController.h"
#include "foundation/data/RestaurantProgress.h"

namespace sizzlyn {

bool ProductPrefab::IsProductUnlock() const {
    const int level = LevelDataController::instance->currentLevel->id;
    // A dish with an empty ingredient list counts as unlocked, since there is nothing to fail the
    // test.
    return std::ranges::all_of(foodBase.ingredientIds,
                               [level](int id) { return CurrentProgress().IsIngredientUnlocked(id, level); });
}

Product* ProductFactory::SpawnProductById(int id, Vec3 originPos, Object& parent) {
    if (Product* product = productsPool.Take([id](const Product& pooled) { return pooled.FoodId() == id; })) {
        product->Init(originPos, parent);
        return product;
    }
    for (const ProductPrefab& prefab : productPrefabs)
        if (prefab.foodBase.foodId == id) return &prefab.build.Instantiate(parent, originPos);
    return nullptr;
}

// The ids keep the order of productPrefabs; the list is empty when no dish of this type is
// unlocked.
std::vector<int> ProductFactory::GetProductByType(int type) const {
    std::vector<int> ids;
    for (const ProductPrefab& prefab : productPrefabs)
        if (prefab.Type() == type && prefab.IsProductUnlock()) ids.push_back(prefab.foodBase.foodId);
    return ids;
}

}  // namespace sizzlyn
