#pragma once

#include <vector>

#include "kitchen/machine/Machine.h"

namespace sizzlyn {

// A scene has every machine that its kitchen can ever have. These decide, once, which of them are in use.

class CrabMachineLevelController;
class HauChickenMachineController;
class ServePlateController;

/// Taps the first `count` machines in order, until one gives up its dish.
void ServeFromFirst(const std::vector<Ref<Machine>>& machines, int count);

/// A group of like machines, with one tap area for them all.
class MultiMachineController : public KitchenPiece {
public:
    std::vector<Ref<Machine>> machines;
    /// The tap area of each upgrade level; may be empty.
    std::vector<Ref<Object>> machineColliders;

    void OnSelect() final { ServeFromFirst(machines, machineLevel); }

protected:
    void OnCreate() override;

private:
    int machineLevel = 0;
};

/// Shows as many plates as machines.
class MultiMisoMachine final : public MultiMachineController {
public:
    std::vector<Ref<ServePlateController>> plates;

private:
    void OnCreate() override;
};

/// Puts a lock on the cookers that are not in use.
template <class Cooker>
class LockLayout : public Component {
public:
    int machineId = 1;
    std::vector<Ref<Cooker>> machines;

private:
    void OnCreate() final;
};

class MultiMachineChickenController final : public LockLayout<HauChickenMachineController> {};
class CrabMachineLevel final : public LockLayout<CrabMachineLevelController> {};

/// The oven above its slots.
class ApplePieMachineLevel final : public Component {
public:
    static constexpr int NO_SLOT = -1;

    int id = 0;
    std::vector<Ref<Machine>> machine;
    /// One for each upgrade level.
    std::vector<Ref<Object>> bodyMachine;
    /// The slot that was filled last, until its pie is baked.
    int machineIndex = NO_SLOT;

private:
    void OnStart() override;
};

/// Covers the places of a grill that are not in use. It leaves the machines themselves alone.
class GrillMachineController final : public Component {
public:
    std::vector<Ref<Machine>> sausageMachines, steakMachines;
    std::vector<Ref<Object>> sausageLocks, steakLocks;

private:
    void OnStart() override;
};

/// A row of machines on one body.
class CrepeMachineSpriteController final : public Component {
public:
    std::vector<Ref<Machine>> crepeMachines;
    /// The body for one machine, for two, and so on.
    std::vector<Ref<Object>> crepeSprites;

private:
    void OnStart() override;
};

/// A row of machines, with a cover in place of each that is not in use.
class CroissantMachineSpriteController final : public Component {
public:
    std::vector<Ref<Machine>> croissantMachines;
    std::vector<Ref<Object>> crepeLockSprites;

private:
    void OnStart() override;
};

}  // namespace sizzlyn
