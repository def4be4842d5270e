/*
 * Translates goal kinds and booster ids into icon names and localization keys. The goal overloads
 * differ only in the table they hand to `EntryOf`, which uses the enum's number as a position; the
 * icon tables come from `Icons`, the text keys stand here. Boosters go through a switch instead,
 * so their ids need not be consecutive. Whatever is not listed gives an empty view.
 */
#include "play/Descriptions.h"

#include <span>

#include "foundation/data/content/ItemType.h"
#include "foundation/ui/Icons.h"

namespace sizzlyn {
namespace {

// The order is the enum's: the entry for code 1 comes first. A key put in the wrong place would
// silently describe another goal.
constexpr std::string_view OBJECTIVE_KEYS[]{"tooltip_earn_coin", "tooltip_earn_like", "tooltip_earn_dish"};
constexpr std::string_view LIMIT_KEYS[]{"tooltip_time_limit", "tooltip_cus_limit"};
constexpr std::string_view CONDITION_KEYS[]{"tooltip_burn_limit", "tooltip_throw_limit", "tooltip_leave_limit"};

/// Goal codes count from 1.
template <class Kind>
std::string_view EntryOf(std::span<const std::string_view> table, Kind kind) {
    const int code = static_cast<int>(kind);
    // In a table of three, code 2 reads `table[1]`, while 0, 4 or a negative code gives the empty
    // view and never reads outside.
    return code >= 1 && code <= std::ssize(table) ? table[code - 1] : std::string_view();
}

}  // namespace

std::string_view IconOf(ObjectiveKind objective) {
    return EntryOf(Icons::OBJECTIVES, objective);
}

std::string_view IconOf(LimitKind limit) {
    return EntryOf(Icons::LIMITS, limit);
}

std::string_view IconOf(ConditionKind condition) {
    return EntryOf(Icons::CONDITIONS, condition);
}

std::string_view DescriptionOf(ObjectiveKind objective) {
    return EntryOf(OBJECTIVE_KEYS, objective);
}

std::string_view DescriptionOf(LimitKind limit) {
    return EntryOf(LIMIT_KEYS, limit);
}

std::string_view DescriptionOf(ConditionKind condition) {
    return EntryOf(CONDITION_KEYS, condition);
}

std::string_view BoosterDescription(int itemId) {
    switch (itemId) {
        case ItemType::Anti_OverCook: return "booster_about_anti_overcook";
        case ItemType::Add_Customers: return "booster_about_add_customers";
        case ItemType::Add_Seconds: return "booster_about_add_seconds";
        case ItemType::Second_Chance: return "booster_about_second_chance";
        case ItemType::Pudding: return "booster_about_pudding";
        case ItemType::IceCream: return "booster_about_ice_cream";
        case ItemType::Double_Coin: return "booster_about_double_coin";
        case ItemType::Instant_Cook: return "booster_about_instant_cook";
        case ItemType::AutoServe: return "booster_about_auto_serve";
        default: return {};
    }
}

}  // namespace sizzlyn
