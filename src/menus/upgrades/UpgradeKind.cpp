/*
 * Lets one upgrade screen serve both machines and ingredients by describing each kind as a table
 * of member pointers, texts and delays. The methods of UpgradeKind call through those pointers on
 * the shared progress object, so callers never need to ask which kind they hold. HasUpgradeWithin
 * combines price, level and lock state over the current restaurant's list.
 */
#include "menus/upgrades/UpgradeKind.h"

#include <algorithm>

#include "foundation/data/DataController.h"

namespace sizzlyn {
namespace {

/// For the unlock rules: no level is being played.
constexpr int IN_THE_MENUS = -1;

// The member pointers belong to RestaurantProgress, so the data controller is handed out as that
// type. Its instance must exist before any method here is called.
RestaurantProgress& Progress() {
    return *DataController::instance;
}

// The list is a template argument and not a parameter, so each instantiation has the plain
// signature that listIds expects.
template <auto List>
std::vector<int> IdsOf(const RestaurantData& restaurant) {
    std::vector<int> ids;
    for (const UpgradeData& upgrade : restaurant.*List) ids.push_back(upgrade.id);
    return ids;
}

}  // namespace

// These initialisers must keep the order in which the struct declares its fields.
const UpgradeKind UpgradeKind::MACHINE{
    .listIds = IdsOf<&RestaurantData::machines>,
    .level = &RestaurantProgress::GetMachineLevel,
    .setLevel = &RestaurantProgress::SetMachineLevel,
    .price = &RestaurantProgress::GetMachineUpgradeCost,
    .isUnlocked = &RestaurantProgress::IsMachineUnlocked,
    .recommended = &RestaurantProgress::GetRecommendMachineUpgradeId,
    .name = &RestaurantProgress::GetMachineName,
    .message = TavroMessageType::OnUpgradeMachine,
    .source = "upgrade_machine",
    .lockedKey = "unlock_machin_panel_message",
    .lockedFallback = "Continue playing to unlock this machine",
    .detailDelay = 0,
    .effectDelay = 0.25f,
};

const UpgradeKind UpgradeKind::INGREDIENT{
    .listIds = IdsOf<&RestaurantData::ingredients>,
    .level = &RestaurantProgress::GetIngredientLevel,
    .setLevel = &RestaurantProgress::SetIngredientLevel,
    .price = &RestaurantProgress::GetIngredientUpgradeCost,
    .isUnlocked = &RestaurantProgress::IsIngredientUnlocked,
    .recommended = &RestaurantProgress::GetRecommendIngredientUpgradeId,
    .name = &RestaurantProgress::GetIngredientName,
    .message = TavroMessageType::OnUpgradeIngredient,
    .source = "upgrade_ingredient",
    .lockedKey = "unlock_ingredient_panel_message",
    .lockedFallback = "Continue playing to unlock this ingredient",
    .detailDelay = 0.1f,
    .effectDelay = 0,
};

int UpgradeKind::Level(int id) const {
    return (Progress().*level)(id);
}

void UpgradeKind::SetLevel(int id, int newLevel) const {
    (Progress().*setLevel)(id, newLevel);
}

int UpgradeKind::Price(int id) const {
    return (Progress().*price)(id);
}

std::string UpgradeKind::Name(int id) const {
    return (Progress().*name)(id);
}

bool UpgradeKind::IsUnlocked(int id) const {
    return (Progress().*isUnlocked)(id, IN_THE_MENUS);
}

bool UpgradeKind::IsRecommended(int id) const {
    // A recommended id can still be locked, so both conditions are checked.
    return (Progress().*recommended)() == id && IsUnlocked(id);
}

bool UpgradeKind::HasUpgradeWithin(int budget) const {
    // The budget is inclusive: 500 pays for a price of 500. LevelSelectHelper passes one less than
    // it has, so there 500 in hand falls short.
    return std::ranges::any_of(listIds(Progress().CurrentRestaurant()),
                               [&](int id) { return Price(id) <= budget && !IsMaxed(id) && IsUnlocked(id); });
}

}  // namespace sizzlyn
