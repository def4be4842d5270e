/*
 * Turns things done in play into achievement progress, and tells which tiers can be claimed.
 * Constant tables map a dish, combo, booster or restaurant number to an achievement, whose counter
 * lives in the player's save; targets and rewards come from a separate table that can be loaded
 * again at any time. The two are joined by the achievement's name, so either may hold entries that
 * the other lacks. Nothing here saves the data, which is left to the callers.
 */
#include "progression/achievements/AchivementController.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/data/DataController.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/rules/Saturate.h"

namespace sizzlyn {
namespace {

using enum AchivementID;

/// What advances an achievement, by its number.
struct Cause {
    // A dish, combo, booster or restaurant number, depending on the table that holds it.
    int number;
    AchivementID achievement;
};

constexpr Cause DISHES[] = {
    {1100, Achivement_1}, {1105, Achivement_1}, {1115, Achivement_1},  {1130, Achivement_1},  {1165, Achivement_1},
    {1000, Achivement_3}, {2106, Achivement_4}, {2113, Achivement_4},  {2114, Achivement_4},  {2121, Achivement_4},
    {2000, Achivement_5}, {2231, Achivement_6}, {2263, Achivement_6},  {2300, Achivement_7},  {3100, Achivement_8},
    {3111, Achivement_8}, {3112, Achivement_8}, {3125, Achivement_8},  {3126, Achivement_8},  {3216, Achivement_9},
    {3233, Achivement_9}, {3251, Achivement_9}, {3000, Achivement_10}, {3300, Achivement_10},
};
// Matched exactly, so a combo of 6 advances none of these.
constexpr Cause COMBOS[] = {{3, Achivement_17}, {4, Achivement_18}, {5, Achivement_19}};
constexpr Cause BOOSTERS[] = {
    {ItemType::Anti_OverCook, Achivement_12}, {ItemType::Double_Coin, Achivement_13},
    {ItemType::Instant_Cook, Achivement_14},  {ItemType::Add_Customers, Achivement_20},
    {ItemType::Add_Seconds, Achivement_21},
};
constexpr Cause RESTAURANTS[] = {{1, Achivement_23}, {2, Achivement_24}, {3, Achivement_25}, {4, Achivement_26}};

// The first match wins, so a number can advance one achievement per table. A number that is not in
// the table gives an empty result.
std::optional<AchivementID> EffectOf(std::span<const Cause> causes, int number) {
    const auto found = std::ranges::find(causes, number, &Cause::number);
    return found == causes.end() ? std::nullopt : std::optional(found->achievement);
}

std::vector<AchivementData>& SavedProgress() {
    return DataController::instance->GetAchievementData().ListAchivementData;
}

// The index of the tier being worked on: 0 while none is claimed. Once all are claimed it stays on
// the last one, so that the target and reward can still be looked up.
int TierUnderWay(AchivementID id) {
    return std::min(AchivementController::TiersClaimed(id), AchivementController::TIERS - 1);
}

}  // namespace

void AchivementController::OnCreate() {
    if (ClaimInstance(Lifetime::App)) LoadDefaultAchievement();
}

void AchivementController::LoadDefaultAchievement() {
    const auto requireTiers = [](const AchivementDataDefaults& table, TableCheck& check) {
        // GetAchivementTarget indexes up to TIERS - 1, so a shorter list of targets would be read
        // past its end.
        for (const AchivementDataDefault& one : table.Achivement) check.Require("Target", one.Target.size() >= TIERS);
    };
    // A table that yields no value is replaced by a default-constructed one. Loading replaces the
    // definitions, so pointers and references into the old ones must not be kept across this call.
    definitions = FirebaseServiceController::GetAchivement()
                      .Parse<AchivementDataDefaults>(requireTiers)
                      .value_or(AchivementDataDefaults());
}

const AchivementDataDefault* AchivementController::GetAchivementDataDefault(AchivementID id) const {
    const auto found = std::ranges::find(definitions.Achivement, NameOf(id), &AchivementDataDefault::id);
    return found == definitions.Achivement.end() ? nullptr : &*found;
}

const AchivementDataDefault& AchivementController::Definition(AchivementID id) const {
    const AchivementDataDefault* definition = GetAchivementDataDefault(id);
    if (!definition) throw std::out_of_range(NameOf(id) + " is not defined");
    return *definition;
}

std::vector<AchivementID> AchivementController::Listed() const {
    std::vector<AchivementID> listed;
    // A row whose name matches no known achievement is left out.
    for (const AchivementDataDefault& definition : definitions.Achivement)
        if (const auto id = AchivementNamed(definition.id)) listed.push_back(*id);
    return listed;
}

AchivementDatas AchivementController::GetDefaultAchievement() const {
    AchivementDatas fresh;
    for (const AchivementDataDefault& definition : definitions.Achivement)
        fresh.ListAchivementData.push_back({definition.id});
    return fresh;
}

// Adds an entry for each defined achievement that the save lacks. Entries already there keep their
// progress, so this can be repeated after every load.
void AchivementController::FillProgress() {
    for (const AchivementData& fresh : GetDefaultAchievement().ListAchivementData)
        if (std::ranges::count(SavedProgress(), fresh.id, &AchivementData::id) == 0) SavedProgress().push_back(fresh);
}

// Adds an empty entry when the save has none, so even a mere question about an achievement can
// make the list grow. That growth may move the entries, so do not hold on to the reference while
// asking for another achievement.
AchivementData& AchivementController::GetAchivementData(AchivementID id) {
    std::vector<AchivementData>& entries = SavedProgress();
    const std::string name = NameOf(id);
    const auto found = std::ranges::find(entries, name, &AchivementData::id);
    return found == entries.end() ? entries.emplace_back(AchivementData{name}) : *found;
}

int AchivementController::GetAchivementCount() {
    return static_cast<int>(SavedProgress().size());
}

int AchivementController::TiersClaimed(AchivementID id) {
    // The saved number is clamped because it serves as an index into the tiers.
    return std::clamp(GetAchivementData(id).idDone, 0, TIERS);
}

int AchivementController::GetAchivementTarget(AchivementID id) const {
    return Definition(id).Target[TierUnderWay(id)];
}

int AchivementController::GetAchivementReward(AchivementID id) const {
    return Definition(id).Reward[TierUnderWay(id)];
}

bool AchivementController::IsClaimable(AchivementID id) const {
    // The first test is needed because the target stays on the last tier after everything is
    // claimed, and the value would go on meeting it.
    return TiersClaimed(id) < TIERS && GetCurrentAchivementValue(id) >= GetAchivementTarget(id);
}

bool AchivementController::CheckAchivementNotification() const {
    // Goes through the listed achievements only, since looking up the target of an undefined one
    // throws.
    return std::ranges::any_of(Listed(), [this](AchivementID id) { return IsClaimable(id); });
}

void AchivementController::AddAchivementProgress(AchivementID id, int count) {
    int& value = GetAchivementData(id).CurrentValue;
    // For Achivement_2 a count of 0 means a reset: a value of 7 becomes 0, where any other
    // achievement would stay at 7. The sum is made as a double, so it cannot overflow an int
    // before Saturate.
    value = id == Achivement_2 && count == 0 ? 0 : Saturate(static_cast<double>(value) + count);
}

std::optional<AchivementID> AchivementController::OfDish(int foodId) {
    return EffectOf(DISHES, foodId);
}

void AchivementController::OnServeFood(int foodId) {
    const std::optional<AchivementID> id = OfDish(foodId);
    // A dish outside the table does not count towards ALL_DISHES either.
    if (!id) return;
    AddAchivementProgress(*id, 1);
    AddAchivementProgress(ALL_DISHES, 1);
}

void AchivementController::OnDoCombo(int combo) {
    if (const auto id = EffectOf(COMBOS, combo)) AddAchivementProgress(*id, 1);
}

// A booster that is in the list twice counts twice.
void AchivementController::OnWinUseItems(const std::vector<int>& itemIds) {
    for (const int itemId : itemIds)
        if (const auto id = EffectOf(BOOSTERS, itemId)) AddAchivementProgress(*id, 1);
}

std::optional<AchivementID> AchivementController::OfRestaurant(int resId) {
    const std::optional<AchivementID> id = EffectOf(RESTAURANTS, resId);
    return id == ALL_DISHES ? std::nullopt : id;
}

// Adds one when every level of the restaurant has been won more often than the achievement has
// counted so far. With a value of 1 and all levels at state 2 it goes to 2, and the next call
// stops at the first level, as 2 is not above 2. A single level that lags behind holds the whole
// count back.
void AchivementController::CheckAchivementWinAllChapter(int resId) {
    DataController& data = *DataController::instance;
    const std::optional<AchivementID> id = EffectOf(RESTAURANTS, resId);
    const RestaurantData* restaurant = data.GetRestaurantById(resId);
    if (!id || !restaurant || TiersClaimed(*id) == TIERS) return;

    const int timesOver = GetCurrentAchivementValue(*id);
    for (int level = 1; level <= restaurant->LevelCount(); ++level)
        if (data.GetLevelState(resId, level) <= timesOver) return;
    AddAchivementProgress(*id, 1);
}

void AchivementController::CountRestaurantWins() {
    // The fourth restaurant's achievement is listed as the one for dishes.
    for (const Cause& restaurant : RESTAURANTS) {
        if (!OfRestaurant(restaurant.number)) continue;
        // One call adds at most one, so it is repeated to catch up with a save that is several
        // rounds ahead: levels all at state 3 take a value of 0 to 3 in three steps. Steps beyond
        // that change nothing.
        for (int step = 0; step < MAX_LEVEL_STATE; ++step) CheckAchivementWinAllChapter(restaurant.number);
    }
}

}  // namespace sizzlyn
