/*
 * Derives the steps for a recipe from the plan alone, without looking at a running kitchen. Each
 * ingredient adds the steps that its source's role calls for, while `dish` grows into the finished
 * dish's id.
 */
#include "scenes/kitchens/Method.h"

#include <utility>

namespace sizzlyn {

const StationPlan& HolderOf(const KitchenPlan& plan, int baseId) {
    const StationPlan& source = plan.SourceOf(baseId);
    // A machine that delivers nowhere holds its dish itself.
    return source.to.empty() ? source : plan.Station(source.to.front());
}

std::vector<MethodStep> MethodOf(const KitchenPlan& plan, const Recipe& recipe) {
    using enum MethodStep::Verb;
    const StationPlan* holder = &HolderOf(plan, recipe.front());
    std::vector<MethodStep> steps;
    int dish = 0;

    for (const int ingredient : recipe) {
        const StationPlan& source = plan.SourceOf(ingredient);
        // `before` is the dish without this ingredient, since starting a cooker changes no plate
        // yet. In the bistro, chicken with potatoes gives Tap 32100 with dish 0, Collect at 32902
        // with 32100, Tap 32102 with 64202, then Serve.
        const int before = std::exchange(dish, dish + ingredient);
        switch (source.Role()) {
            case StationRole::Topping:
            case StationRole::Dispenser:
            case StationRole::ServingCooker: steps.push_back({Tap, ingredient, dish}); break;
            case StationRole::Cooker:
            case StationRole::MergingCooker:
                steps.push_back({Tap, ingredient, before});
                steps.push_back({Collect, source.id, dish});
                break;
            case StationRole::BinBatch:
            case StationRole::TapBatch:
                steps.push_back({Tap, source.Role() == StationRole::BinBatch ? ingredient : source.id, before});
                [[fallthrough]];
            case StationRole::AutoDispenser:
            case StationRole::Refiller: steps.push_back({Await, holder->id, dish}); break;
            default: break;
        }
    }

    if (holder->Role() == StationRole::AssemblyPlates) {
        steps.push_back({Send, holder->id, dish});
        // The oven now holds the dish, so Serve must name it.
        holder = &plan.Station(holder->to.at(0));
    }
    steps.push_back({Serve, holder->id, dish});
    return steps;
}

}  // namespace sizzlyn
