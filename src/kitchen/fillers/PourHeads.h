#pragma once

#include "kitchen/fillers/DrinkMachines.h"

namespace sizzlyn {

/// A drink machine that fills one cup at a time. Its own object is the head, which moves from cup to cup.
class PourHead : public DrinkMachine {
public:
    static constexpr int NO_CUP = 9;

    /// Where the head rests.
    Vec3 defaultKouchaPos;

    /// Picks the first empty cup for the next pour, and answers its index or `NO_CUP`.
    int GetReadyMachine();
    bool FillIngredent() final;
    bool IsFilling(const ServePlateController& plate) const final { return !IsMachineStandby() && &plate == Cup(); }
    /// From a cup to the head while it pours.
    Vec3 PourOffset() const { return pourOffset; }

protected:
    PourHead(const FillerTraits& traits, Vec3 home, Vec3 pourOffset)
        : DrinkMachine(traits), defaultKouchaPos(home), pourOffset(pourOffset) {}

    void FillCup();

private:
    void SetUp() final;
    /// The cup of the present or last pour; null before the first.
    ServePlateController* Cup() const { return plateIndex == NO_CUP ? nullptr : plates[plateIndex].Get(); }

    Vec3 pourOffset;
    int plateIndex = NO_CUP;
};

/// A shaker, which goes back to its place after each glass. `defaultKouchaPos` is a local position.
class CocktailMachineController final : public PourHead {
public:
    CocktailMachineController()
        : PourHead({.skin = SkinBy::MachineCount,
                    .platesBy = FillerTraits::PlatesBy::LevelOnceUnlocked,
                    .working = {"doing"},
                    .finishing = Looped("idle_binh"),
                    .idle = {},
                    .settleSeconds = 0.2f,
                    .effectOffset = {0, 0, -1}},
                   {4.569f, -0.484f, 0.001f}, {0.05f, -0.42f, 0}) {}

private:
    void OnWorkDone() override;
    void Deliver() override;
};

/// A teapot, which goes home when there is nothing to pour. `defaultKouchaPos` is a world position.
class KouchaMachineController final : public PourHead {
public:
    KouchaMachineController()
        : PourHead({.skin = SkinBy::MachineLevel, .finishing = {"lv1"}, .effectOffset = {0, 0, -1}},
                   {6.179f, -1.083f, -0.001f}, Vec3(0)) {}

    bool ServeFood() override { return ServeFirstPlate(); }
    void OnSelect() override { ServeFood(); }

private:
    void Step() override;
    void Deliver() override;
};

}  // namespace sizzlyn
