#pragma once

#include <vector>

#include "kitchen/fillers/PlateFiller.h"

namespace sizzlyn {

/// A batch cooker that only its bin starts. It rings as the work ends, and fills its plates a frame later.
class BinFedBatchCooker : public PlateFiller {
protected:
    using PlateFiller::PlateFiller;

private:
    void OnWorkBegun() final;
    void OnWorkDone() final;
};

class MisoMachineController final : public BinFedBatchCooker {
public:
    MisoMachineController()
        : BinFedBatchCooker(
              {.platesBy = FillerTraits::PlatesBy::Level, .finishing = Looped("lv3"), .settleSeconds = 0}) {}
};

class TakoyakiMachineController final : public BinFedBatchCooker {
public:
    TakoyakiMachineController()
        : BinFedBatchCooker({.platesBy = FillerTraits::PlatesBy::Scene,
                             .finishing = Looped("lv2"),
                             .settleSeconds = 0,
                             .effectOffset = {0, 0, -1}}) {}
};

/// Grills one skewer for each upgrade level, each a puppet of its own.
class YakitoriMachineController final : public BinFedBatchCooker {
public:
    YakitoriMachineController()
        : BinFedBatchCooker({.platesBy = FillerTraits::PlatesBy::Scene,
                             .finishing = Looped("lv2"),
                             .idle = Looped("idle"),
                             .settleSeconds = 0}) {}

    std::vector<Ref<MachineAnimationController>> animationControllers;

private:
    void SetUp() override;
    void StepStopped() override;
    void Deliver() override { FillPlates(); }
    void Play(Cue cue) const override;
};

/// Its bin starts it; a tap on it serves a portion and starts it afresh.
class CheeseMachineController final : public PlateFiller {
public:
    CheeseMachineController()
        : PlateFiller({.skin = SkinBy::MachineLevel, .working = {"doing"}, .effectOffset = {0, 0, -0.5f}}) {}

    void OnSelect() override { ServeAndRestart(); }

private:
    void SetUp() override;
    void Step() override { isMachineUnlock ? PlateFiller::Step() : StepStopped(); }
};

/// A batch cooker that a tap on the machine starts.
class TapStartedBatchCooker : public PlateFiller {
public:
    void OnSelect() final;

protected:
    using PlateFiller::PlateFiller;

private:
    virtual bool TakesTap() const { return isPlaying; }
};

class IceCreamMachine final : public TapStartedBatchCooker {
public:
    IceCreamMachine() : TapStartedBatchCooker({.finishing = {"lv4"}}) {}
};

/// Starts only for an empty plate.
class CurryMachine final : public TapStartedBatchCooker {
public:
    CurryMachine() : TapStartedBatchCooker(FillerTraits()) {}

private:
    bool TakesTap() const override { return FirstEmptyPlate(); }
    void StepStopped() override { Play({"idle"}); }
};

/// Starts only for an empty plate.
class OvenMachineController final : public TapStartedBatchCooker {
public:
    OvenMachineController()
        : TapStartedBatchCooker({.skin = SkinBy::MachineLevel,
                                 .working = {"doing"},
                                 .settleSeconds = std::nullopt,
                                 .effectOffset = {-0.6f, 0, 0}}) {}

private:
    bool TakesTap() const override { return isPlaying && FirstEmptyPlate(); }
};

class FrenchFriedMachine final : public TapStartedBatchCooker {
public:
    FrenchFriedMachine()
        : TapStartedBatchCooker({.skin = SkinBy::MachineLevel,
                                 .working = Looped("lv2"),
                                 .settleSeconds = std::nullopt,
                                 .effectOffset = {-0.6f, 0, 0}}) {}
};

}  // namespace sizzlyn
