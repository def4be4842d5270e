#pragma once

#include <vector>

#include "foundation/data/rules/PlayerTier.h"
#include "kitchen/machine/Machine.h"
#include "play/food/DoubleTap.h"

namespace sizzlyn {

class ServePlateController;

/// How one cooker differs from the usual run of its family.
struct CookerTraits {
    /// When its tap area is switched off. It comes on again when the food is done.
    enum class TapAreaOff { WhenEmptiedOrFilled, WhenEmptied, Never };

    struct Clips {
        Cue idle = Looped("idle"), cooking = Looped("lv1"), ready = Looped("lv2"), burned = Looped("lv3");
    };

    SkinBy skin = SkinBy::IngredientLevel;
    Clips clips;
    /// Seconds for which cooked food waits before it burns.
    ByTier<float> burnWindow{.struggling = 23, .normal = 15, .doingWell = 12};
    bool burns = true;
    /// Its food joins the dish on a plate, where the others' needs an empty plate.
    bool merges = false;

    TapAreaOff tapAreaOff = TapAreaOff::WhenEmptied;
    bool pulses = true;
    bool soundsAtFill = true;
    bool soundsWhenCooked = true;
    bool burnsWithCompleteSfx = false;
    bool pausesAtGameEnd = true;

    /// From the machine to the instant-cook effect, and to the spot that a broken condition points at.
    Vec3 effectOffset{0};
    Vec3 violationOffset{0, 1, 0};
    /// The level has the burn on record by the time that the bus hears of it.
    bool recordsBurnFirst = false;
};

/// A cooker for one piece of food, which burns unless it is taken in time:
///
///     Standby → Working → Completed → Standby, or
///                         Completed → Burned → Standby by a double tap, or Completed by the second chance.
class TimedCooker : public Machine {
public:
    /// In the order in which they are offered the food.
    std::vector<Ref<ServePlateController>> plates;
    /// Shown while the anti-burn booster protects the food.
    Ref<Object> antiOverCookEffect;

    bool FillIngredent() override;
    bool ServeFood() final;
    void TossFood() final;
    void BackToWorkingStatus() final;
    void OnSelect() override;

protected:
    enum class Change { Filled, Cooked, Burned, Restored, Emptied };

    explicit TimedCooker(const CookerTraits& traits) : Machine(traits.skin), traits(traits) {}

    void Step() override;
    void StepStopped() override;
    /// Shows what has just happened.
    virtual void Show(Change change);
    /// Hands the cooked food on. False when it has nowhere to go.
    virtual bool Deliver();
    virtual void Discard();
    virtual int BurnedFoodId() const { return foodId; }
    virtual Vec3 EffectPosition() const { return Position() + traits.effectOffset; }

    /// For a cooker that serves customers: does so if the auto-serve booster is active and somebody is waiting.
    bool AutoServe();
    /// Plays the cooking clip, which is eight seconds long, so that it ends with the cook.
    void FitCookingClip() const;

private:
    void FinishCook();
    void RunBurnWindow();
    void Burn();
    void ReportBurn();
    void Empty();
    bool IsProtected() const;
    void ShowProtection(bool isShown) const;

    CookerTraits traits;
    float burnTime = 0;
    DoubleTap taps;
};

}  // namespace sizzlyn
