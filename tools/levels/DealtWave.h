#pragma once

#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// The customers of one round and the dishes that they order between them.
class DealtWave {
public:
    /// Deals from what is on the menu at `level`, and most from what is new on it.
    DealtWave(const KitchenPlan& plan, int level, int customers, float dishesPerCustomer, Random& random);

    const std::vector<const Recipe*>& Dishes() const { return dishes; }
    /// As a level's `waves` has it.
    std::string Text() const;
    /// As its `foodSpawnPercents` has it. The shares give exactly these dishes, whatever else is unlocked by then.
    std::string SharesText() const;

private:
    std::vector<const Recipe*> dishes;
    /// How many of them each customer takes, in turn.
    std::vector<int> orderSizes;
};

}  // namespace sizzlyn
