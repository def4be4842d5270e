/*
 * Picks the column of a level's table that is in force and checks a loaded table before it is
 * used. `State` asks the shared `DataController`, `Column` turns the answer into an index, and the
 * header's getters use that index without a bounds check. They rely on each list having `COLUMNS`
 * entries, which is why `Validate` goes through the lists one by one. The controllers must exist
 * before the lookups are called.
 */
#include "foundation/data/content/LevelData.h"

#include <algorithm>

#include "engine/json/Fields.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/content/TableCheck.h"
#include "foundation/data/content/TableText.h"
#include "foundation/data/rules/Saturate.h"

namespace sizzlyn {
namespace {

// Seconds added to the table's patience: 30 becomes 35 for a struggling player and 25 for one who
// is doing well.
constexpr ByTier<int> EXTRA_PATIENCE{.struggling = 5, .normal = 0, .doingWell = -5};
constexpr std::size_t MAX_DISHES_PER_CUSTOMER = 3;

// The bounds are template arguments so that an instance can be passed as a plain one-argument
// check. It suits only enums whose codes have no gaps between the two.
template <auto first, auto last>
bool IsCode(decltype(first) code) {
    return code >= first && code <= last;
}

/// Customers joined by '_', each a digit for every dish: the number of its ingredients.
bool IsWave(std::string_view wave) {
    // "12_3" is two customers: one with a dish of one ingredient and a dish of two, the other with
    // a single dish of three. "1111" fails, being four dishes for one customer.
    return std::ranges::all_of(TableText::Split(wave, '_'), [](std::string_view customer) {
        return !customer.empty() && customer.size() <= MAX_DISHES_PER_CUSTOMER &&
               customer.find_first_not_of("1234") == std::string_view::npos;
    });
}

/// Entries joined by '-'; those with a '_' give a dish and its share.
bool IsFoodShares(std::string_view shares) {
    return std::ranges::all_of(TableText::Split(shares, '-'), [](std::string_view entry) {
        // An entry without '_' is accepted unread.
        return entry.find('_') == std::string_view::npos || TableText::ParsePair(entry);
    });
}

}  // namespace

int LevelData::State() const {
    return DataController::instance->GetLevelState(chapter, id);
}

int LevelData::Column() const {
    // States 2 and 3 both read the last column. Only the upper end is limited, so the state must
    // not be negative.
    return std::min(State(), COLUMNS - 1);
}

int LevelData::GetCustomerWaitTime() const {
    const PlayerTier tier = PlayerClassifyController::instance->GetPlayerTier();
    // `Validate` sets no upper limit on the wait time, so a plain addition could overflow.
    return SaturatingAdd(customerWaitTime[Column()], EXTRA_PATIENCE[tier]);
}

void LevelData::ListFields(Fields& field) {
    field("chapter", chapter);
    field("id", id);
    field("key", key);
    field("objectiveType", objectiveType);
    field("objective", objective);
    field("limitType", limitType);
    field("limit", limit);
    field("conditionType", conditionType);
    field("experiences", experiences);
    field("waves", waves);
    field("foodSpawnPercents", foodSpawnPercents);
    field("customerSpeed", customerSpeed);
    field("customerIntervals", customerIntervals);
    field("customerWaitTime", customerWaitTime);
}

void LevelData::Validate(TableCheck& check) const {
    // `IsKeyGranted` waits for the state to reach `key`, so a key above the highest state would
    // never be granted.
    check.Require("key", key >= 1 && key <= MAX_LEVEL_STATE);
    check.RequireList("objectiveType", objectiveType, COLUMNS, IsCode<ObjectiveKind::Gold, ObjectiveKind::Dishes>);
    check.RequireList("objective", objective, COLUMNS, TableCheck::IsPositive);
    check.RequireList("limitType", limitType, COLUMNS, IsCode<LimitKind::Seconds, LimitKind::Customers>);
    check.RequireList("limit", limit, COLUMNS, TableCheck::IsPositive);
    check.RequireList("conditionType", conditionType, COLUMNS,
                      IsCode<ConditionKind::None, ConditionKind::NobodyUnserved>);
    check.RequireList("experiences", experiences, COLUMNS, TableCheck::IsNotNegative);
    // More than three waves means that a second set was begun, and it must be complete: a table
    // with four is asked for six.
    check.RequireList("waves", waves, waves.size() > COLUMNS ? 2 * COLUMNS : COLUMNS, IsWave);
    check.RequireList("foodSpawnPercents", foodSpawnPercents, COLUMNS, IsFoodShares);
    check.RequireList("customerSpeed", customerSpeed, COLUMNS, TableCheck::IsPositive);
    check.RequireList("customerIntervals", customerIntervals, COLUMNS, TableCheck::IsNotNegative);
    check.RequireList("customerWaitTime", customerWaitTime, COLUMNS, TableCheck::IsPositive);
}

}  // namespace sizzlyn
