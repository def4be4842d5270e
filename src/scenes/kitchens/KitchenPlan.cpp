/*
 * Answers questions about a restaurant from its plain data: where things lie, which station
 * supplies an ingredient, when something unlocks and which dishes can occur. The lookups search
 * the plan's vectors at each call and return references or pointers into them, which last only as
 * long as those vectors stay unchanged.
 */
#include "scenes/kitchens/KitchenPlan.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

namespace sizzlyn {
namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The base of a recipe with those of its other ingredients whose bits are set.
Recipe PartOf(const Recipe& recipe, unsigned bits) {
    // For {a, b, c}, bits 0 give {a} and bits 2 give {a, c}, since bit 0 stands for the second
    // ingredient. The recipe must not be empty.
    Recipe part{recipe.front()};
    for (std::size_t i = 1; i < recipe.size(); ++i)
        if (bits >> (i - 1) & 1) part.push_back(recipe[i]);
    return part;
}

bool CanBeStacked(const KitchenPlan& plan, const Recipe& dish) {
    return std::ranges::all_of(dish, [&](int ingredient) {
        return std::ranges::all_of(plan.SourceOf(ingredient).after, [&](int below) { return Contains(dish, below); });
    });
}

}  // namespace

Slots Row(float spacing, Vec2 centre, ByLevel<int> counts) {
    // With a spacing of 2, three places lie at -2, 0 and 2 from the centre, and two at -1 and 1.
    Slots slots;
    for (std::size_t level = 0; level < slots.size(); ++level)
        for (int i = 0; i < counts[level]; ++i)
            slots[level].push_back(centre + Vec2(spacing * (i - (counts[level] - 1) / 2.0f), 0));
    return slots;
}

Slots Places(const std::vector<Vec2>& places, ByLevel<int> counts) {
    Slots slots;
    for (std::size_t level = 0; level < slots.size(); ++level)
        for (int i = 0; i < counts[level]; ++i) slots[level].push_back(places.at(i));
    return slots;
}

int DishId(const Recipe& recipe) {
    // The order does not matter, so dishes with equal sums cannot be told apart. An empty recipe
    // gives 0, the id for no dish.
    return std::reduce(recipe.begin(), recipe.end());
}

const IngredientPlan& KitchenPlan::Ingredient(int id) const {
    const auto found = std::ranges::find(ingredients, id, &IngredientPlan::id);
    if (found == ingredients.end()) throw std::out_of_range(fmt::format("{} has no ingredient {}", scene, id));
    return *found;
}

const StationPlan& KitchenPlan::Station(int id) const {
    // Compares `Id()`, so machine ids and the ingredient ids of bins share one number space; the
    // first match wins.
    const auto found = std::ranges::find(stations, id, &StationPlan::Id);
    if (found == stations.end()) throw std::out_of_range(fmt::format("{} has no station {}", scene, id));
    return *found;
}

const StationPlan& KitchenPlan::SourceOf(int ingredientId) const {
    for (const StationPlan& station : stations)
        if (station.makes == ingredientId && station.IsUpgradable()) return station;
    // No machine names this ingredient in `makes`. A topping or a dispenser is then the source
    // itself, while a bin leads to the first machine that it feeds.
    const StationPlan& bin = Station(ingredientId);
    return bin.Role() == StationRole::Bin ? Station(bin.to.at(0)) : bin;
}

std::vector<const StationPlan*> KitchenPlan::FeedersOf(const StationPlan& station) const {
    std::vector<const StationPlan*> feeders;
    for (const StationPlan& other : stations)
        if (Contains(other.to, station.Id())) feeders.push_back(&other);
    return feeders;
}

bool KitchenPlan::Has(StationKind kind) const {
    return std::ranges::count(stations, kind, &StationPlan::kind) > 0;
}

int KitchenPlan::UnlockLevel(const StationPlan& station) const {
    // A station that makes nothing has no ingredient to look up, and `Ingredient(0)` would throw.
    return station.makes ? std::max(station.unlock, Ingredient(station.makes).unlock) : station.unlock;
}

int KitchenPlan::UnlockLevel(const Recipe& recipe) const {
    int level = 1;
    for (const int id : recipe) level = std::max(level, Ingredient(id).unlock);
    return level;
}

std::vector<Recipe> KitchenPlan::Dishes() const {
    std::vector<Recipe> dishes = recipes;
    for (const Recipe& recipe : recipes) {
        // Runs through every choice of the ingredients above the base, four for a recipe of three.
        // The full recipe comes up too, but `isSame` finds it in `dishes` already. Looping over
        // `recipes` keeps the references valid while `dishes` grows.
        for (unsigned bits = 0; bits < 1u << (recipe.size() - 1); ++bits) {
            const Recipe part = PartOf(recipe, bits);
            const auto isSame = [&](const Recipe& dish) { return std::ranges::is_permutation(dish, part); };
            if (CanBeStacked(*this, part) && std::ranges::none_of(dishes, isSame)) dishes.push_back(part);
        }
    }
    return dishes;
}

std::string_view KitchenPlan::KeyOf(int id) const {
    // Compares the plain `id`, which is 0 for a bin, so an ingredient's id falls through to the
    // ingredient list.
    const auto machine = std::ranges::find(stations, id, &StationPlan::id);
    return machine != stations.end() ? machine->key : Ingredient(id).key;
}

std::string KitchenPlan::NameKey() const {
    return fmt::format("{}_name", key);
}

std::string KitchenPlan::NameKey(int id) const {
    return fmt::format("{}_{}", key, KeyOf(id));
}

}  // namespace sizzlyn
