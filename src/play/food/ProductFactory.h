#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "play/Pool.h"
#include "play/food/Product.h"

namespace sizzlyn {

/// A dish that can be ordered, and how its icon is built.
struct ProductPrefab {
    FoodBaseAsset foodBase;
    Template<Product> build;

    /// What waves call a dish's type: the number of its ingredients.
    int Type() const { return static_cast<int>(foodBase.ingredientIds.size()); }
    /// Whether the player has every ingredient at the current level.
    bool IsProductUnlock() const;
};

/// The scene's order icons: makes and recycles them, and knows what can be ordered.
class ProductFactory final : public Component, public Singleton<ProductFactory> {
public:
    std::vector<ProductPrefab> productPrefabs;

    /// Null when nobody can order such a dish.
    Product* SpawnProductById(int id, Vec3 originPos, Object& parent);
    void DisposeProduct(Product& product) { productsPool.Return(product); }
    /// The ids of the unlocked dishes with that many ingredients.
    std::vector<int> GetProductByType(int type) const;

private:
    void OnCreate() override { ClaimInstance(Lifetime::Scene); }

    Pool<Product> productsPool;
};

}  // namespace sizzlyn
