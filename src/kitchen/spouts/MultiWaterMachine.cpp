/*
 * Shows as many spouts as are in use, with the body and collider of the current level, and turns a
 * tap into a serve from the row.
 */
#include "kitchen/spouts/MultiWaterMachine.h"

#include "kitchen/layout/MachineLayouts.h"

namespace sizzlyn {

void MultiWaterMachine::SetUp() {
    // The list must not be empty: its first machine's id stands for the whole row.
    const int id = machines.front()->id;
    machineLevel = Equipment::MachineLevel(id);
    ShowFirst(machines, Equipment::CountInUse(id));

    const int shown = Equipment::IsMachineUnlocked(id) ? machineLevel : 0;
    ShowOnly(machineBodies, shown);
    ShowOnly(machineColliders, shown);
}

void MultiWaterMachine::ServeFood() {
    ServeFromFirst(machines, machineLevel);
}

void MultiWaterMachine::OnSelect() {
    PulseScale(0.06f, 0.12f);
    ServeFood();
}

}  // namespace sizzlyn
