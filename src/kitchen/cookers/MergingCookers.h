#pragma once

#include "kitchen/cookers/TimedCooker.h"

namespace sizzlyn {

// The cookers whose food joins a dish that already waits on a plate.

class GrillPorkMachine final : public TimedCooker {
public:
    GrillPorkMachine() : TimedCooker({.merges = true, .violationOffset = {1, 1.5f, 0}}) {}
};

/// Its food is its first child, which is in the scene only while there is some.
class ItemCooker : public TimedCooker {
protected:
    ItemCooker()
        : TimedCooker(
              {.clips = {.idle = {}}, .merges = true, .effectOffset = {0, 0.4f, 0}, .violationOffset = Vec3(0)}) {}

    void SetUp() override {
        TimedCooker::SetUp();
        ShowContents(false);
    }

private:
    void Show(Change change) final {
        ShowContents(change != Change::Emptied);
        TimedCooker::Show(change);
    }
};

class SausageMachine final : public ItemCooker {
public:
    /// Anything but 0 leaves the food in the skin that its scene gave it.
    int checkSkin = 0;

private:
    bool KeepsItsSkin() const override { return checkSkin != 0; }
};

class SausageMachineLevel final : public ItemCooker {};

/// Takes no taps of its own: its group unloads it.
class ServePlatePizzaController final : public ItemCooker {
public:
    void OnSelect() override {}
};

}  // namespace sizzlyn
