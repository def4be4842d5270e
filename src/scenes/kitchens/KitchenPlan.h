#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "scenes/kitchens/StationKind.h"

namespace sizzlyn {

/// One value for each upgrade level, level 1 first.
template <class T>
using ByLevel = std::array<T, 3>;

/// Where a station's plates, cups or cooking places lie at each upgrade level, from the station's own position. Their
/// number is the machine count of that level.
using Slots = ByLevel<std::vector<Vec2>>;

/// A row that is centred on `centre` at every level.
Slots Row(float spacing, Vec2 centre = Vec2(0), ByLevel<int> counts = {1, 2, 3});
/// Places that stay where they are: each level has the first `counts` of them.
Slots Places(const std::vector<Vec2>& places, ByLevel<int> counts = {1, 2, 3});

struct IngredientPlan {
    int id = 0;
    /// Names its pictures and its text.
    std::string_view key;
    /// The level from which it is in the kitchen.
    int unlock = 1;
    /// The gold that it adds to a dish before any upgrade.
    int value = 0;
};

/// A dish's ingredient ids, the base first and then in the order in which they are stacked.
using Recipe = std::vector<int>;

/// A dish's id is the sum of its ingredients' ids.
int DishId(const Recipe& recipe);

/// One thing on the worktop: a bin, a group of plates, or a machine with all its slots.
struct StationPlan {
    StationKind kind{};
    /// The machine id, under which it is upgraded. Bins and dispensers have none.
    int id = 0;
    /// Names its pictures and its text. Bins and dispensers go by their ingredient's.
    std::string_view key;
    /// The ingredient that it holds or cooks. Plates, steamers and the pizza station's oven take what they are given.
    int makes = 0;
    /// The stations that it delivers to, in order of preference.
    std::vector<int> to;
    /// In world units.
    Vec2 at{0};
    Slots slots;
    /// Seconds.
    ByLevel<float> workTimes{};
    /// Needed only where that is later than what it makes, or it makes nothing.
    int unlock = 1;

    /// Toppings: the ingredients that must be on the dish first.
    std::vector<int> after;
    /// Batch cookers and drink machines: the class of their own plates or cups.
    StationKind plates = StationKind::ServePlateController;
    /// Batch cookers and drink machines: where the food cooks or the pour head rests, from `at`.
    Vec2 workAt{0};
    /// Drink machines: the colour of what they pour.
    Color liquid;
    /// The sound at the start of a cook, where the usual one of its kind does not suit.
    std::string_view sound;

    StationRole Role() const { return RoleOf(kind); }
    /// What `to` and the lookups know it by: the machine id, or else the ingredient's.
    int Id() const { return IsUpgradable() ? id : makes; }
    bool IsUpgradable() const { return id != 0; }
    int Count(int level) const { return static_cast<int>(slots.at(level - 1).size()); }
    bool CountsFollowLevel() const { return Count(1) == 1 && Count(2) == 2 && Count(3) == 3; }
};

/// All that sets one restaurant apart, as plain data. Its scene, its upgrade screens, its content tables and the bot
/// are all worked out from this; docs/adding-a-restaurant.md is the guide.
struct KitchenPlan {
    int chapter = 0;
    std::string_view scene;
    /// Names its folder in assets/art/kitchens and its texts.
    std::string_view key;
    int levels = 0;
    int keysToOpen = 0;

    /// In the order of the upgrade screen.
    std::vector<IngredientPlan> ingredients;
    /// What customers order. The half-made dishes on the way follow from these.
    std::vector<Recipe> recipes;
    /// Back to front. Those with an id are the upgrade screen's machines, in this order.
    std::vector<StationPlan> stations;
    Vec2 trashAt{8.6f, -4.3f};

    /// These two throw for an id that the plan does not have.
    const IngredientPlan& Ingredient(int id) const;
    const StationPlan& Station(int id) const;
    /// The station that brings an ingredient onto a plate or to a customer: its machine if it has one, else its bin.
    const StationPlan& SourceOf(int ingredientId) const;
    /// The stations that deliver to this one.
    std::vector<const StationPlan*> FeedersOf(const StationPlan& station) const;

    bool Has(StationKind kind) const;

    int UnlockLevel(const StationPlan& station) const;
    int UnlockLevel(const Recipe& recipe) const;
    /// Every dish that can be on a plate: the recipes, then whatever lies on a way to one of them.
    std::vector<Recipe> Dishes() const;

    /// The key of a machine or an ingredient.
    std::string_view KeyOf(int id) const;
    /// Localization keys: "cafe_name", and "cafe_oven" for a machine or an ingredient.
    std::string NameKey() const;
    std::string NameKey(int id) const;
};

/// Every restaurant, by chapter.
std::span<const KitchenPlan> AllKitchens();
/// Null when there is no such chapter.
const KitchenPlan* FindKitchen(int chapter);

}  // namespace sizzlyn
