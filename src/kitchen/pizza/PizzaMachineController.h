#pragma once

#include "kitchen/cookers/DishCooker.h"

namespace sizzlyn {

/// One oven of the pizza station. Its `machineSprite` is seen only while it holds a pizza.
class PizzaMachineController final : public DishCooker {
public:
    PizzaMachineController()
        : DishCooker({.skin = SkinBy::Nothing,
                      .clips = {.idle = {"idle"}, .ready = Looped("lv1"), .burned = Looped("lv2")}}) {}

    /// This oven's index among the ovens.
    int countMachine = 0;

    /// In use, and empty.
    bool IsMachineReady() const { return CanTakeDish(); }

private:
    void SetUp() override;
    void Show(Change change) override;
};

/// The picture of an oven, with or without its lock, that never bakes.
class PizzaMachineBase final : public Machine, public Lockable {
public:
    int countMachine = 0;

private:
    void SetUp() override;
};

}  // namespace sizzlyn
