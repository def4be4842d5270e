/*
 * Sorts a player by spending first and by keys only when no money was spent. `ClassOf` gives a
 * number and `PayerBandOf` a finer label, and both leave non-payers to `NonPayerClass`, so the two
 * agree on them. `Validate` makes sure that the thresholds indexed there exist.
 */
#include "foundation/data/content/PlayerClassifyData.h"

#include <utility>

#include "engine/json/Fields.h"
#include "foundation/data/content/TableCheck.h"

namespace sizzlyn {
namespace {

constexpr int PAYER_CLASS = 3;
constexpr int BIG_PAYER_CLASS = 4;
constexpr std::string_view FREE_BANDS[] = {"f1", "f2", "f3"};
/// Each band with the spending above which it begins.
constexpr std::pair<float, std::string_view> PAYER_BANDS[] = {{300, "i300"}, {150, "i150"}, {50, "i50"}, {25, "i25"},
                                                              {10, "i10"},   {3, "i3"},     {0, "i1"}};

int NonPayerClass(const std::vector<int>& keyThresholds, float spending, int keys) {
    if (spending < 0) return 0;
    // The higher threshold has to be tested first, or the lower one would catch everybody. With 15
    // and 35, 14 keys give 0, 15 give 1 and 35 give 2.
    if (keys >= keyThresholds[1]) return 2;
    return keys >= keyThresholds[0] ? 1 : 0;
}

}  // namespace

void AdsSetting::ListFields(Fields& field) {
    field("adsName", adsName);
    field("adsQuota", adsQuota);
    field("adsCooldown", adsCooldown);
}

void AdsSettings::ListFields(Fields& field) {
    field("adsSettings", adsSettings);
}

void AdsFullCondition::ListFields(Fields& field) {
    field("Chap", Chap);
    field("Level", Level);
    field("PauseCount", PauseCount);
    field("FailCount", FailCount);
    field("WinCount", WinCount);
    field("TimeCheck", TimeCheck);
}

int PlayerClassifyData::ClassOf(float spending, int keys) const {
    // The threshold itself counts: at 5.99, spending 5.99 gives class 4 and spending 2 gives class
    // 3.
    if (spending >= moneyThreshold) return BIG_PAYER_CLASS;
    return spending > 0 ? PAYER_CLASS : NonPayerClass(keyThresholds, spending, keys);
}

std::string_view PlayerClassifyData::PayerBandOf(float spending, int keys) const {
    // The bands run from the highest floor down, and the first one exceeded wins, so their order
    // matters. A floor is not part of its own band: 30 gives "i25", but exactly 25 gives "i10".
    for (const auto& [floor, band] : PAYER_BANDS) {
        if (spending > floor) return band;
    }
    return FREE_BANDS[NonPayerClass(keyThresholds, spending, keys)];
}

void PlayerClassifyData::ListFields(Fields& field) {
    field("moneyThreshold", moneyThreshold);
    field("keyThresholds", keyThresholds);
    field("adsSettingsCollection", adsSettingsCollection);
    field("adsFullConditions", adsFullConditions);
}

void PlayerClassifyData::Validate(TableCheck& check) const {
    check.RequireList("keyThresholds", keyThresholds, 2, TableCheck::IsNotNegative);
    // `ClassOf` answers 0 to 4, so both ads lists need an entry for each of those numbers.
    check.Require("adsSettingsCollection", adsSettingsCollection.size() >= CLASS_COUNT);
    check.Require("adsFullConditions", adsFullConditions.size() >= CLASS_COUNT);
}

}  // namespace sizzlyn
