#pragma once

#include <array>

#include "engine/draw/Image.h"
#include "engine/scene/Template.h"

namespace sizzlyn {

/// The dial above a machine: one clock for the cook, and two for the early and the late part of the burn window.
class MachineClockController final : public Component {
public:
    static constexpr int NO_CLOCK = -1, COOK_CLOCK = 0, BURN_CLOCK = 1, LATE_BURN_CLOCK = 2;

    std::array<Ref<Object>, 3> clocks;
    std::array<Ref<Image>, 3> clockFillLayers;

    static MachineClockController& Spawn(const Template<MachineClockController>& prefab, Vec3 spawnPos);

    int CurrentActiveClock() const { return currentActiveClock; }
    /// `isTavro` is true for the cook and false for the burn window.
    void SetFillAmount(float fillAmount, bool isTavro);
    void ShowClock(int index);
    void HideClock();
    void Dispose() { DestroyObject(); }

private:
    void OnCreate() override { HideClock(); }

    int currentActiveClock = NO_CLOCK;
};

}  // namespace sizzlyn
