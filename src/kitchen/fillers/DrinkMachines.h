#pragma once

#include "kitchen/fillers/PlateFiller.h"

namespace sizzlyn {

/// Keeps its cups full: it starts by itself whenever one is empty. A tap on it serves a cup and starts it afresh.
class DrinkMachine : public PlateFiller {
public:
    void OnSelect() override { ServeAndRestart(); }

protected:
    using PlateFiller::PlateFiller;

    void SetUp() override;
    void Step() override;
};

class JuiceMachineController final : public DrinkMachine {
public:
    JuiceMachineController()
        : DrinkMachine({.skin = SkinBy::MachineLevel,
                        .working = Looped("on"),
                        .finishing = {"off"},
                        .idle = {},
                        .effectOffset = {0, 0, -1}}) {}
};

class GreenTeaMachine final : public DrinkMachine {
public:
    GreenTeaMachine()
        : DrinkMachine({.skin = SkinBy::MachineLevel, .finishing = {"lv1"}, .effectOffset = {0, 0, -1}}) {}
};

/// Its puppet has no rest: it is paused between two rounds.
class SodaMachineController final : public DrinkMachine {
public:
    SodaMachineController() : DrinkMachine({.working = Looped("doing"), .idle = {}, .effectOffset = {0, 0, -1}}) {}

    /// The empty cup that stands under the first tap while it pours.
    Ref<Image> machineBodyCoc;
    LevelPictures machineBodiesCoc;

private:
    void SetUp() override;
    void Step() override;
    void StepStopped() override {}
    void OnWorkBegun() override;
    void OnWorkDone() override;
};

/// Being asked to start while it is busy makes it begin again.
class PizzaCocktailMachineController final : public DrinkMachine {
public:
    PizzaCocktailMachineController() : DrinkMachine({.working = {"doing"}, .effectOffset = {0, 0, -0.5f}}) {}

    bool FillIngredent() override;
};

/// Its body moves along with its food. Only its cups take taps.
class KachangMachine final : public DrinkMachine {
public:
    KachangMachine() : DrinkMachine(FillerTraits()) {}

    void OnSelect() override {}

private:
    void Play(Cue cue) const override;
};

/// Only its bowls take taps.
class SoupMachine final : public DrinkMachine {
public:
    SoupMachine() : DrinkMachine({.finishing = {"lv4"}}) {}

    void OnSelect() override {}
};

}  // namespace sizzlyn
