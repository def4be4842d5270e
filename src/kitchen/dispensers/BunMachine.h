#pragma once

#include "kitchen/dispensers/Dispenser.h"
#include "kitchen/plates/ServePlateController.h"

namespace sizzlyn {

/// A dispenser for serving plates, which is not seen while its bun is locked.
class BunDispenser : public PlateDispenser<ServePlateController> {
protected:
    void SetUp() override;
};

/// A tap puts a bun on the first empty plate.
class BunMachine final : public BunDispenser {
public:
    void OnSelect() override;
    void OnSelectUp() override { ingredientSprite->color = Color(); }
};

/// Flies a bun to each empty plate by itself, one at a time.
class BunMachine16 final : public BunDispenser {
    void SetUp() override;
    Routine AutoGiveBun();
    void TweenGiveBun(const ServePlateController& plate);
};

}  // namespace sizzlyn
