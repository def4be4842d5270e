#pragma once

#include "kitchen/cookers/Lockable.h"
#include "kitchen/cookers/TimedCooker.h"

namespace sizzlyn {

// The cookers whose food goes onto an empty plate.

/// Even a player who is doing well gets the long window.
inline constexpr ByTier<float> FORGIVING_BURN_WINDOW{.struggling = 23, .normal = 15, .doingWell = 23};
inline constexpr ByTier<float> FIXED_BURN_WINDOW{.struggling = 15, .normal = 15, .doingWell = 15};

/// Cannot be tapped while it cooks.
class BreadMachine final : public TimedCooker {
public:
    BreadMachine()
        : TimedCooker({.tapAreaOff = CookerTraits::TapAreaOff::WhenEmptiedOrFilled,
                       .effectOffset = {0, 0, -1},
                       .recordsBurnFirst = true}) {}
};

class CakeMachine final : public TimedCooker {
public:
    CakeMachine() : TimedCooker({.skin = SkinBy::MachineLevel, .effectOffset = {0, 0.45f, 0}}) {}
};

class LobsterMachine final : public TimedCooker {
public:
    LobsterMachine() : TimedCooker({.burnWindow = FORGIVING_BURN_WINDOW, .effectOffset = {0, 0, -1}}) {}

    /// The cooking clip lasts as long as the cook.
    bool ScaleWorkDuration = false;

private:
    void Show(Change change) override;
};

/// The waffle cooks out of sight, under the iron's lid.
class WaffleMachine final : public TimedCooker {
public:
    WaffleMachine() : TimedCooker({.clips = {.cooking = Looped("idle")}}) {}

private:
    void Show(Change change) override;
};

class WhippedCreamMachine final : public TimedCooker {
public:
    WhippedCreamMachine() : TimedCooker({.tapAreaOff = CookerTraits::TapAreaOff::Never}) {}
};

/// A pot whose lid lifts when the stew is done.
class StewchickenMachine final : public TimedCooker {
public:
    StewchickenMachine()
        : TimedCooker({.clips = {.cooking = Looped("lv2"), .ready = Looped("lv3"), .burned = Looped("lv4")}}) {}

private:
    void Show(Change change) override;

    Ref<Tween> lidSettling;
};

class CroissantMachine final : public TimedCooker {
public:
    CroissantMachine()
        : TimedCooker(
              {.burnWindow = FORGIVING_BURN_WINDOW, .tapAreaOff = CookerTraits::TapAreaOff::Never, .pulses = false}) {}
};

class CrabMachineLevelController final : public TimedCooker, public Lockable {
public:
    CrabMachineLevelController()
        : TimedCooker({.burnWindow = FIXED_BURN_WINDOW,
                       .pulses = false,
                       .pausesAtGameEnd = false,
                       .effectOffset = {0, 0, -1},
                       .violationOffset = Vec3(0)}) {}
};

/// Raw fish cannot burn: it waits until a plate takes it.
class SashimiMachineController final : public TimedCooker {
public:
    SashimiMachineController()
        : TimedCooker({.burns = false,
                       .tapAreaOff = CookerTraits::TapAreaOff::WhenEmptiedOrFilled,
                       .effectOffset = {0, 0.5f, 0}}) {}

private:
    void Show(Change change) override;
};

}  // namespace sizzlyn
