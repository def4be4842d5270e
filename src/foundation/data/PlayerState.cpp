/*
 * Changes the player's currencies, energy, timers and rank directly in the `GameData` that the
 * constructor received by reference. The adding and testing methods go through `SetGold` and
 * `SetRuby`, so each change of balance made here emits `onDataChange`. Timers are kept as a stamp
 * and a length in seconds and are worked out against `Now()` when read, so nothing here has to
 * tick.
 */
#include "foundation/data/PlayerState.h"

#include <algorithm>
#include <cmath>

#include "engine/Host.h"
#include "foundation/data/WallClock.h"
#include "foundation/data/rules/Saturate.h"
#include "foundation/ui/bus/MessageManager.h"

namespace sizzlyn {
namespace {
constexpr int TESTER_RUBIES = 200;
/// Whoever watches more videos than this between two purchases is offered cheaper packs.
constexpr int WATCHED_ADS_BEFORE_DEMOTION = 20;
}  // namespace

void PlayerState::SetGold(int value) {
    // Subtracted in double, since two ints far apart would overflow, and before the assignment,
    // which erases the old balance.
    Broadcast(TavroMessageType::OnCoinChange, {Saturate(static_cast<double>(value) - save.gold)});
    save.gold = value;
    onDataChange.Emit();
}

void PlayerState::AddGold(int amount) {
    SetGold(SaturatingAdd(save.gold, amount));
}

void PlayerState::SetRuby(int value) {
    save.ruby = value;
    onDataChange.Emit();
}

void PlayerState::AddRuby(int amount) {
    SetRuby(SaturatingAdd(save.ruby, amount));
}

void PlayerState::CheatRuby() {
    AddRuby(TESTER_RUBIES);
    SaveData(true);
}

void PlayerState::RemoveRuby() {
    // Raising the balance to 200 first makes it stop at zero: 150 gives 0, 350 gives 150.
    SetRuby(std::max(save.ruby, TESTER_RUBIES) - TESTER_RUBIES);
    SaveData(true);
}

void PlayerState::SetEnergy(int value) {
    // Both tests need the old energy, so the stamp is settled before the new value is stored.
    const bool leavesFull = Energy() == MAX_ENERGY && value == MAX_ENERGY - 1;
    if (value > Energy() || leavesFull) save.energyTimeStamp = Now();
    save.energy = std::clamp(value, 0, MAX_ENERGY);
    SaveData(false);
}

void PlayerState::AddUnlimitedEnergy(int minutes) {
    // Minutes added to a stored length keep its stamp: 10 on top of 600 seconds make 1200, counted
    // from the old start.
    if (save.unlimitedEnergyTime == 0) save.unlimitedEnergyTimeStamp = Now();
    save.unlimitedEnergyTime = SaturatingAdd(save.unlimitedEnergyTime, minutes * 60.0);
}

bool PlayerState::IsUnlimitedEnergy() const {
    return save.unlimitedEnergyTime > std::max(0.0, std::trunc(Now() - save.unlimitedEnergyTimeStamp));
}

double PlayerState::IceCreamTimeStamp() {
    StartTruckIfNew();
    return save.IceCreamTimeStamp;
}

int PlayerState::IceCreamDuration() {
    StartTruckIfNew();
    return save.IceCreamTimeDuration;
}

int PlayerState::IceCreamTimeLeft() {
    return std::max(0, IceCreamDuration() - WallClock::WholeSecondsSince(IceCreamTimeStamp()));
}

void PlayerState::StartTruckIfNew() {
    if (save.IceCreamTimeStamp != 0) return;
    save.IceCreamTimeStamp = Now();
    save.IceCreamTimeDuration = 0;
}

void PlayerState::InCreaseRank() {
    save.IapDaily = 0;
    save.rank = std::min(Rank() + 1, MAX_RANK);
}

void PlayerState::AddIapDaily(float value) {
    save.IapDaily += value;
    // The demotion comes first, so that this purchase is measured against the lowered rank.
    if (Prefs().GetInt(TOTAL_WATCHED_ADS) > WATCHED_ADS_BEFORE_DEMOTION) {
        Prefs().SetInt(TOTAL_WATCHED_ADS, 0);
        DeCreaseRank();
    }

    // Counts the thresholds that the spending has reached: 5.50 passes 0.99 and 4.99, so 2. From
    // rank 0 or 1 that sets rank 2 at once. A player already at 2 goes on to 3 through the branch
    // below, as 5.50 exceeds the threshold of rank 2. Both ways clear the spending.
    const int earned = static_cast<int>(std::ranges::upper_bound(rankBase, save.IapDaily) - rankBase.begin());
    if (earned > Rank()) {
        save.rank = earned;
        save.IapDaily = 0;
    } else if (save.IapDaily > rankBase[std::max(Rank() - 1, 0)]) {
        InCreaseRank();
    }
    SaveData(true);
}

void PlayerState::ForgetSpendingOfOtherDays() {
    if (Prefs().GetInt(DAY_OF_YEAR) != Host().clock->LocalNow().DayOfYear()) save.IapDaily = 0;
}

bool PlayerState::IsTutorialCompleted(int id) const {
    return std::ranges::find(save.completedTutorials, id) != save.completedTutorials.end();
}

bool PlayerState::HasRestaurantTutorial(int id) {
    if (IsTutorialCompleted(id)) return false;
    save.completedTutorials.push_back(id);
    return true;
}

}  // namespace sizzlyn
