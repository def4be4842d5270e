#pragma once

#include <optional>
#include <vector>

#include "kitchen/machine/Machine.h"
#include "kitchen/plates/ServePlateController.h"

namespace sizzlyn {

/// How one batch cooker or drink machine differs from the usual run.
struct FillerTraits {
    enum class PlatesBy { Count, Level, LevelOnceUnlocked, Scene };

    SkinBy skin = SkinBy::IngredientLevel;
    /// What decides how many of its plates are shown.
    PlatesBy platesBy = PlatesBy::Count;
    /// At the start of the work, at its end, and when the plates have been filled.
    Cue working = Looped("lv1"), finishing, idle = {"idle"};
    /// From the end of the work to the filling of the plates. With none, both happen in one frame.
    std::optional<float> settleSeconds = 0.1f;
    /// From the machine to the instant-cook effect.
    Vec3 effectOffset{0};
};

/// A machine with plates or cups of its own, which it fills when its work is done. Nothing burns on it:
///
///     Standby → Working → Completed, for a moment → Standby.
class PlateFiller : public Machine {
public:
    std::vector<Ref<ServePlateController>> plates;

    bool FillIngredent() override;
    /// Whether the work under way will fill that plate.
    virtual bool IsFilling(const ServePlateController& plate) const { return !IsMachineStandby() && plate.IsEmpty(); }

protected:
    explicit PlateFiller(const FillerTraits& traits) : Machine(traits.skin), traits(traits) {}

    void SetUp() override;
    void Step() override;
    virtual void OnWorkBegun() { Play(traits.working); }
    virtual void OnWorkDone() { Play(traits.finishing); }
    /// Rings, and gives a portion to every empty plate.
    virtual void Deliver();
    void FillPlates();

    ServePlateController* FirstEmptyPlate() const;
    /// Serves the first full plate if a customer wants this dish, and abandons the work under way.
    bool ServeFirstPlate();
    /// The same, and starts afresh.
    void ServeAndRestart();

private:
    void FinishWork();
    void Complete();

    FillerTraits traits;
};

}  // namespace sizzlyn
