#pragma once

#include <vector>

#include "kitchen/machine/Machine.h"

namespace sizzlyn {

/// A row of water spouts under one body. A tap on it serves from the first that has a portion.
class MultiWaterMachine final : public KitchenPiece {
public:
    std::vector<Ref<Machine>> machines;
    /// One of each for every upgrade level.
    std::vector<Ref<Object>> machineBodies, machineColliders;

    void ServeFood();
    void OnSelect() override;

private:
    void SetUp() override;

    int machineLevel = 0;
};

}  // namespace sizzlyn
