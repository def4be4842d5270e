#include "tools/levels/DealtWave.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace sizzlyn {
namespace {

constexpr int MAX_ORDER_SIZE = 3;
/// A dish is ordered this much more often in its first level, and a little less so in each that follows.
constexpr float NOVELTY = 1.5f;

std::vector<int> DealOrderSizes(int customers, int dishes, Random& random) {
    std::vector<int> sizes(customers, 1);
    for (int left = std::min(dishes, customers * MAX_ORDER_SIZE) - customers; left > 0;) {
        int& size = random.Pick(sizes);
        if (size == MAX_ORDER_SIZE) continue;
        ++size;
        --left;
    }
    // The kitchen is still cold when the first one comes.
    std::iter_swap(sizes.begin(), std::ranges::min_element(sizes));
    return sizes;
}

/// In proportion rather than by chance, so that even a short wave shows the whole menu.
std::vector<const Recipe*> DealDishes(const KitchenPlan& plan, int level, int count, Random& random) {
    struct Claim {
        const Recipe* recipe;
        float weight;
        int dealt = 0;
    };

    std::vector<Claim> claims;
    for (const Recipe& recipe : plan.recipes) {
        const int age = level - plan.UnlockLevel(recipe);
        if (age >= 0) claims.push_back({&recipe, 1 + NOVELTY / static_cast<float>(age + 1)});
    }
    if (claims.empty()) throw std::runtime_error(fmt::format("{} has no dish at level {}", plan.scene, level));
    random.Shuffle(claims);

    std::vector<const Recipe*> dishes;
    while (std::ssize(dishes) < count) {
        Claim& next = *std::ranges::max_element(
            claims, {}, [](const Claim& claim) { return claim.weight / static_cast<float>(claim.dealt + 1); });
        ++next.dealt;
        dishes.push_back(next.recipe);
    }
    random.Shuffle(dishes);
    return dishes;
}

}  // namespace

DealtWave::DealtWave(const KitchenPlan& plan, int level, int customers, float dishesPerCustomer, Random& random) {
    const int count = static_cast<int>(std::lround(static_cast<float>(customers) * dishesPerCustomer));
    orderSizes = DealOrderSizes(customers, count, random);
    dishes = DealDishes(plan, level, count, random);
}

std::string DealtWave::Text() const {
    std::string text;
    auto dish = dishes.begin();
    for (const int size : orderSizes) {
        if (!text.empty()) text += '_';
        for (int i = 0; i < size; ++i) text += std::to_string((*dish++)->size());
    }
    return text;
}

std::string DealtWave::SharesText() const {
    std::map<int, const Recipe*> kinds;
    for (const Recipe* dish : dishes) kinds[DishId(*dish)] = dish;

    std::vector<std::string> entries;
    for (const auto& [id, recipe] : kinds) {
        const auto ofItsSize = std::ranges::count(dishes, recipe->size(), &Recipe::size);
        // The game rounds a share's dishes down, so the share is rounded up.
        const auto percent = 100 * std::ranges::count(dishes, recipe) / ofItsSize + 1;
        entries.push_back(fmt::format("{}_{}", id, std::min<long>(percent, 100)));
    }
    return fmt::format("{}", fmt::join(entries, "-"));
}

}  // namespace sizzlyn
