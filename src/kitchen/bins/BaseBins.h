#pragma once

#include <string_view>
#include <vector>

#include "kitchen/bins/IngredientBin.h"
#include "play/Stations.h"

namespace sizzlyn {

class CrabMachineLevelController;
class HauChickenMachineController;
class Machine;

/// A bin whose tap starts a cook on the first of its machines that is free.
class BaseBin : public IngredientBin {
public:
    /// The ingredient.
    int id = 0;
    std::string_view clickAudio;

    /// Hints that this bin comes first.
    void Pulse() { Hop(); }

private:
    int IngredientId() const final { return id; }
    void Deliver() final;
    virtual void Feed() = 0;
};

class IngredientHolder final : public BaseBin, public IIngredientHolder {
public:
    std::vector<Ref<Machine>> machines;

    int FoodId() const override { return id; }
    Vec3 TapPosition() const override { return TapPoint(); }

private:
    void Feed() override;
};

/// Puts its dish into a steamer.
class IngredientHauChicken final : public BaseBin {
public:
    std::vector<Ref<HauChickenMachineController>> machines;

private:
    void Feed() override;
};

/// Feeds crab machines, which stay in the scene under a lock when they are not in use.
class IngredientKingCrabController final : public BaseBin {
public:
    std::vector<Ref<CrabMachineLevelController>> machines;

private:
    void Feed() override;
};

}  // namespace sizzlyn
