#pragma once

#include "kitchen/cookers/DishCooker.h"
#include "kitchen/cookers/PlateCookers.h"

namespace sizzlyn {

/// A steamer for either of two dishes, each with a puppet of its own.
class HauChickenMachineController final : public DishCooker {
public:
    static constexpr int HAU_ID = 18800, CHICKEN_ID = 18900;

    HauChickenMachineController()
        : DishCooker({.skin = SkinBy::Nothing,
                      .clips = {.cooking = {"doing"}, .ready = Looped("lv1"), .burned = Looped("lv2")},
                      .burnWindow = FIXED_BURN_WINDOW,
                      .soundsWhenCooked = false}) {}

    /// The ingredient whose level skins the first puppet, as that of `foodId` does the second.
    int foodIDHau = 100;
    Ref<MachineAnimationController> animationControllerHau, animationControllerChicken;

    /// In use, and empty.
    bool IsUnlock() const { return CanTakeDish(); }

private:
    void SetUp() override;
    void StepStopped() override { Play({"idle"}); }
    void Show(Change change) override;
    void Play(Cue cue) const override;
};

}  // namespace sizzlyn
