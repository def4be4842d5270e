#pragma once

#include <numeric>
#include <utility>
#include <vector>

namespace sizzlyn {

/// One kind of dish. Its id is the sum of its ingredients' ids, which is what makes merging a matter of adding.
struct FoodBaseAsset {
    int foodId = 0;
    /// The base first, then the toppings.
    std::vector<int> ingredientIds;

    static FoodBaseAsset Of(std::vector<int> ingredientIds) {
        const int sum = std::reduce(ingredientIds.begin(), ingredientIds.end());
        return {sum, std::move(ingredientIds)};
    }
};

}  // namespace sizzlyn
