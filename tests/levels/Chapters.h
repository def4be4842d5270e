#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// A suite that runs once for every restaurant.
class ChapterTest : public testing::TestWithParam<int> {
public:
    static auto All() {
        std::vector<int> chapters;
        for (const KitchenPlan& plan : AllKitchens()) chapters.push_back(plan.chapter);
        return testing::ValuesIn(chapters);
    }

protected:
    const KitchenPlan& plan = *FindKitchen(GetParam());
};

}  // namespace sizzlyn
