/*
 * Works out energy from time stamps in the save, so time counts while the game is closed. Creation
 * grants the units for the time away, then a routine updates the unlimited time, the units and the
 * display once per real second. Purchases and gifts change the save elsewhere; the effects here
 * animate the result.
 */
#include "progression/energy/EnergyController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "play/effects/Flight.h"
#include "progression/energy/EnergyPanelController.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

constexpr Scatter UNLIMITED_FLIGHT{.spread = 1.5f, .outSeconds = 0.5f, .inSeconds = 0.5f};

DataController& Data() {
    return *DataController::instance;
}

// Minutes do not roll over into hours: 5400 seconds give "90:00".
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void EnergyController::OnCreate() {
    Data().SetEnergy(Data().Energy() + CalculateGainEnergy());
    loop = StartRoutine(ReplenishEnergy());
}

/// Negative when the clock was set back.
int EnergyController::CalculateGainEnergy() {
    // An absence of 4000 seconds is 2.2 units and yields 2. Clamping comes before the cast, so a
    // stamp far off cannot overflow the int.
    const double units = (WallClock::Now() - Data().EnergyTimeStamp()) / ENERGY_REPLENISH_TIME;
    return static_cast<int>(std::clamp<double>(units, -MAX_ENERGY, MAX_ENERGY));
}

int EnergyController::CalculateTimePassUnlimitedEnergy() {
    return WallClock::WholeSecondsSince(Data().UnlimitedEnergyTimeStamp());
}

void EnergyController::CountUnlimitedTime() {
    const int passed = CalculateTimePassUnlimitedEnergy();
    // What is taken off the duration is also added to the stamp below, or the next pass would take
    // the same seconds off again.
    Data().SetUnlimitedEnergyDuration(Data().UnlimitedEnergyDuration() - passed);
    if (Data().UnlimitedEnergyDuration() > 0)
        Data().SetUnlimitedEnergyTimeStamp(WallClock::MovedOn(Data().UnlimitedEnergyTimeStamp(), passed));
}

Routine EnergyController::ReplenishEnergy() {
    // The routine counts from its own copy of the stamp; a change to the saved one takes effect
    // only when the routine is restarted.
    for (double stamp = Data().EnergyTimeStamp();; co_await RealSeconds(1)) {
        CountUnlimitedTime();

        const double now = WallClock::Now();
        double elapsed = now - stamp;
        // A clock set back by more than one unit's time restarts the wait. A smaller step only
        // lengthens it: 600 seconds back shows "40:00".
        if (elapsed < -ENERGY_REPLENISH_TIME) {
            stamp = now;
            elapsed = 0;
            Data().SetEnergyTimeStamp(now);
        } else if (elapsed >= ENERGY_REPLENISH_TIME) {
            stamp = now;
            Data().SetEnergy(Data().Energy() + 1);
        }
        ShowUnits();
        ShowTime(elapsed);
    }
}

void EnergyController::ShowUnits() {
    const bool isUnlimited = Data().UnlimitedEnergyDuration() > 0;
    currentEnergy = Data().Energy();
    energyIcon->SetArt(imageEneryIcons[isUnlimited ? 1 : 0]);
    energyCount->SetText(std::to_string(currentEnergy));
    energyCount->Owner().SetActive(!isUnlimited);
    buyEnergyBtn->SetActive(currentEnergy == 0 && !isUnlimited);
}

void EnergyController::ShowTime(double sinceLastUnit) const {
    if (const int unlimited = Data().UnlimitedEnergyDuration(); unlimited > 0) {
        timeCountDown->SetText(MinutesAndSeconds(unlimited));
    } else if (Data().Energy() < MAX_ENERGY) {
        // On the pass that adds a unit, the elapsed time is still 1800 or more; the lower bound
        // makes that "00:00".
        timeCountDown->SetText(
            MinutesAndSeconds(static_cast<int>(std::max(0.0, ENERGY_REPLENISH_TIME - sinceLastUnit))));
    } else {
        timeCountDown->SetKey("energy_full");
    }
}

void EnergyController::OpenBuyEnergyPanel() {
    EnergyPanelController::Spawn(energyPanelPrefab, *cameraCanvas, Guard([this] { PlayIncreaseEnergyEffect(); }));
    NotePopupInMenu();
}

void EnergyController::PlayIncreaseEnergyEffect() {
    // Must come before `ShowUnits`, which overwrites the number last shown: with 2 shown and 5
    // owned, 3 props fly.
    const int gained = Data().Energy() - currentEnergy;
    ShowUnits();
    for (int i = 0; i < gained; ++i)
        StartRoutine(IMove(energyProp.Instantiate(*cameraCanvas, cameraCanvas->Position()), energyIcon->Position(), 1));
}

Routine EnergyController::IMove(Ref<Object> prop, Vec2 pos, float speed) {
    co_await Fly(prop, pos, {.speed = speed});
    // The prop may have gone while the flight was awaited.
    if (prop) prop->DestroyAfter(0.05f, TimeBase::Real);
}

void EnergyController::PlayUnlimitedEnergyEffect(Object* parent) {
    buyEnergyBtn->SetActive(false);
    StartRoutine(FlyUnlimitedEnergy(
        unlimitedEnergyProp.Instantiate(parent ? *parent : *cameraCanvas, cameraCanvas->Position())));
}

Routine EnergyController::FlyUnlimitedEnergy(Ref<Object> prop) {
    co_await ScatterAndFly(prop, energyIcon->Position(), UNLIMITED_FLIGHT);
    if (prop) prop->Destroy();

    // The unlimited time starts when the prop lands. The stamp has to be set before the restart,
    // or the first pass would take off the time since the old one.
    Data().SetUnlimitedEnergyTimeStamp(WallClock::Now());
    // Two loops side by side would each add units from a stamp of their own.
    loop.Stop();
    loop = StartRoutine(ReplenishEnergy());
}

}  // namespace sizzlyn
