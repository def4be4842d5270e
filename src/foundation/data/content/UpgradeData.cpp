/*
 * Names the table fields of machines and ingredients and checks their lists. Each type checks the
 * lists of its own, then leaves the shared prices and experience to ValidateUpgrades. Failures go
 * to the TableCheck, which keeps the first.
 */
#include "foundation/data/content/UpgradeData.h"

#include "engine/json/Fields.h"
#include "foundation/data/content/IngredientData.h"
#include "foundation/data/content/MachineData.h"
#include "foundation/data/content/TableCheck.h"

namespace sizzlyn {

void UpgradeData::ValidateUpgrades(TableCheck& check) const {
    // What starts fully upgraded, as in an event kitchen, needs no price list.
    const int entries = level < MAX_UPGRADE_LEVEL ? MAX_UPGRADE_LEVEL : 0;
    // Upgrading from level 2 reads entry 2, so three entries are needed although entry 0 goes
    // unread. With 0 required, an empty list passes, but entries that are present must still not
    // be negative.
    check.RequireList("upgradePrices", upgradePrices, entries, TableCheck::IsNotNegative);
    check.RequireList("rewardExps", rewardExps, entries, TableCheck::IsNotNegative);
}

void MachineData::ListFields(Fields& field) {
    field("id", id);
    field("machineName", machineName);
    field("level", level);
    field("unlock", unlock);
    field("machineCounts", machineCounts);
    field("workTimes", workTimes);
    field("upgradePrices", upgradePrices);
    field("rewardExps", rewardExps);
}

void MachineData::Validate(TableCheck& check) const {
    // AtLevel reads entry level - 1, so levels 1..3 need entries 0..2; a missing one would quietly
    // read as 0.
    check.RequireList("machineCounts", machineCounts, MAX_UPGRADE_LEVEL, TableCheck::IsNotNegative);
    check.RequireList("workTimes", workTimes, MAX_UPGRADE_LEVEL, TableCheck::IsNotNegative);
    ValidateUpgrades(check);
}

void IngredientData::ListFields(Fields& field) {
    field("id", id);
    field("ingredientName", ingredientName);
    field("level", level);
    field("unlock", unlock);
    field("golds", golds);
    field("upgradePrices", upgradePrices);
    field("rewardExps", rewardExps);
}

void IngredientData::Validate(TableCheck& check) const {
    check.RequireList("golds", golds, MAX_UPGRADE_LEVEL, TableCheck::IsNotNegative);
    ValidateUpgrades(check);
}

}  // namespace sizzlyn
