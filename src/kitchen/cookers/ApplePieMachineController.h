#pragma once

#include "kitchen/cookers/TimedCooker.h"

namespace sizzlyn {

/// One slot of an oven. Its pie is a plain picture, and it shares the oven's lid with the other slots.
class ApplePieMachineController final : public TimedCooker {
public:
    ApplePieMachineController()
        : TimedCooker({.skin = SkinBy::Nothing,
                       .pulses = false,
                       .soundsAtFill = false,
                       .pausesAtGameEnd = false,
                       .violationOffset = Vec3(0)}) {}

    /// This slot's number in the oven.
    int Count = -1;
    /// The oven's lid.
    Ref<MachineAnimationController> animApplePie;
    Ref<Image> Cake;
    LevelPictures rawCakeSprite, cookedCakeSprite, burnedCakeSprite;

    void OnSelect() override;

private:
    void SetUp() override;
    void Show(Change change) override;
    void Discard() override;
    Vec3 EffectPosition() const override { return Cake->Position() + Vec3(-0.6f, 0, -1); }

    void MoveLid(Change change) const;
};

}  // namespace sizzlyn
