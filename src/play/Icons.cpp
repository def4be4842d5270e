/*
 * Keeps the icon and the description of each goal and booster together in one row, so the two
 * cannot drift apart. Each public function picks the table for its argument's type, has `EntryOf`
 * search it by id, and returns one column of the row. An id without a row gives an empty name.
 */
#include "play/Icons.h"

#include <algorithm>

#include "foundation/data/content/ItemType.h"

namespace sizzlyn {
namespace {

// A row of any table below. Made with `{}`, both views are empty, which is what an unknown id
// answers.
template <class Id>
struct Entry {
    Id id;
    std::string_view icon;
    std::string_view description;
};

// Rows are found by id and not by position, so their order is free here and in the tables that
// follow. A new kind needs a row of its own, or it has neither picture nor text.
constexpr Entry<ObjectiveKind> OBJECTIVES[]{
    {ObjectiveKind::Gold, "icons/coin", "tooltip_earn_coin"},
    {ObjectiveKind::Hearts, "icons/heart", "tooltip_earn_like"},
    {ObjectiveKind::Dishes, "icons/dish", "tooltip_earn_dish"},
};
constexpr Entry<LimitKind> LIMITS[]{
    {LimitKind::Seconds, "icons/clock", "tooltip_time_limit"},
    {LimitKind::Customers, "icons/customer", "tooltip_cus_limit"},
};
constexpr Entry<ConditionKind> CONDITIONS[]{
    {ConditionKind::NothingBurned, "icons/no_burn", "tooltip_burn_limit"},
    {ConditionKind::NothingThrownAway, "icons/no_trash", "tooltip_throw_limit"},
    {ConditionKind::NobodyUnserved, "icons/no_leave", "tooltip_leave_limit"},
};
constexpr Entry<int> BOOSTERS[]{
    {ItemType::Anti_OverCook, "icons/booster_anti_overcook", "booster_about_anti_overcook"},
    {ItemType::Add_Customers, "icons/booster_add_customers", "booster_about_add_customers"},
    {ItemType::Add_Seconds, "icons/booster_add_seconds", "booster_about_add_seconds"},
    {ItemType::Second_Chance, "icons/booster_second_chance", "booster_about_second_chance"},
    {ItemType::Pudding, "icons/booster_pudding", "booster_about_pudding"},
    {ItemType::IceCream, "icons/booster_ice_cream", "booster_about_ice_cream"},
    {ItemType::Double_Coin, "icons/booster_double_coin", "booster_about_double_coin"},
    {ItemType::Instant_Cook, "icons/booster_instant_cook", "booster_about_instant_cook"},
    {ItemType::AutoServe, "icons/booster_auto_serve", "booster_about_auto_serve"},
};

// Table and id have to agree on `Id`, so a limit cannot be looked up among the conditions by
// mistake. The row is returned as a copy, whose views stay valid because they point to string
// literals.
template <class Id, std::size_t N>
Entry<Id> EntryOf(const Entry<Id> (&table)[N], Id id) {
    // A search from the front: `LimitKind::Customers` is compared with the `Seconds` row, then
    // found in the second, which gives "icons/customer". Were an id listed twice, the first row
    // would win.
    const auto* entry = std::ranges::find(table, id, &Entry<Id>::id);
    return entry == std::end(table) ? Entry<Id>{} : *entry;
}

}  // namespace

std::string_view IconOf(ObjectiveKind objective) { return EntryOf(OBJECTIVES, objective).icon; }

std::string_view IconOf(LimitKind limit) { return EntryOf(LIMITS, limit).icon; }

std::string_view IconOf(ConditionKind condition) { return EntryOf(CONDITIONS, condition).icon; }

std::string_view BoosterIcon(int itemId) { return EntryOf(BOOSTERS, itemId).icon; }

std::string_view DescriptionOf(ObjectiveKind objective) { return EntryOf(OBJECTIVES, objective).description; }

std::string_view DescriptionOf(LimitKind limit) { return EntryOf(LIMITS, limit).description; }

std::string_view DescriptionOf(ConditionKind condition) { return EntryOf(CONDITIONS, condition).description; }

std::string_view BoosterDescription(int itemId) { return EntryOf(BOOSTERS, itemId).description; }

}  // namespace sizzlyn
