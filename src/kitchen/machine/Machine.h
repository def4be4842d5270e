#pragma once

#include <string_view>

#include "foundation/ui/bus/Message.h"
#include "kitchen/KitchenPiece.h"
#include "kitchen/machine/MachineAnimationController.h"
#include "kitchen/machine/MachineClockController.h"
#include "play/Stations.h"

namespace sizzlyn {

/// Which number names the skin of a machine's puppet.
enum class SkinBy { IngredientLevel, MachineLevel, MachineCount, Nothing };

/// What every machine has: a work time that runs down on a clock, a puppet, and an end when the level ends. Each family
/// adds its own state machine.
class Machine : public KitchenPiece, public IMachine, public IMessageHandle {
public:
    /// The key of its `MachineData`.
    int id = 100;
    /// The dish or ingredient that it makes.
    int foodId = 0;

    std::string_view processSfx, completeSfx, burnSfx, foodServeSfx;
    Ref<MachineAnimationController> animationController;
    /// A second puppet, for a machine whose body moves apart from its food.
    Ref<MachineAnimationController> machineBodyAnimation;
    Ref<Image> machineSprite;
    LevelPictures machineSprites;

    Ref<Object> clockPos;
    Template<MachineClockController> clockPrefab;
    Template<> instantCookEffect, autoServeEffect;

    /// Starts a cook. False when it cannot.
    virtual bool FillIngredent() { return false; }
    /// What a tap does. True when the dish has left the machine.
    virtual bool ServeFood() { return false; }
    /// Throws its dish into the trash bin.
    virtual void TossFood() {}
    void BackToWorkingStatus() override {}

    void Handle(const Message&) final { isPlaying = false; }

    int FoodId() const final { return foodId; }
    MachineStates State() const final { return state; }
    float TimeRemain() const final { return timeRemain; }
    Vec3 TapPosition() const final { return TapPoint(); }

    bool IsPlaying() const { return isPlaying; }
    bool IsMachineStandby() const { return state == MachineStates::Standby; }
    float WorkDuration() const { return workDuration; }
    /// How far the cook has come, 0..1.
    float Progress() const;
    /// The id of the dish that it is making or holding.
    virtual int HeldFoodId() const { return foodId; }
    SkinBy Skin() const { return skin; }
    const MachineClockController* ActiveClock() const { return activeClock; }

protected:
    explicit Machine(SkinBy skin = SkinBy::Nothing) : skin(skin) {}

    void SetUp() override;
    /// A frame of play.
    virtual void Step() {}
    /// A frame after the level has ended.
    virtual void StepStopped();

    /// Goes to `Working`. The instant-cook booster shortens this cook and all later ones, and shows its effect there.
    void BeginCook(Vec3 effectPosition);
    /// Counts the cook down on the clock. True once it is over.
    bool RunCook();
    /// For a machine that needs nobody to start it.
    Routine FillNextFrame();
    /// Hands a dish that exists only as the machine's state straight to a customer. False when nobody wants it.
    static bool ServeCustomer(int dishId, Object& parent);
    void ShowAutoServe() const { SpawnEffect(autoServeEffect, Position(), EFFECT_SECONDS); }
    void SetClock(float fillAmount, bool isCook) const;
    void HideClock() const;
    virtual void Play(Cue cue) const;

    MachineStates state = MachineStates::Standby;
    float workDuration = 5;
    float timeRemain = 5;
    bool isPlaying = true;
    bool isMachineUnlock = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() final { isPlaying ? Step() : StepStopped(); }
    void OnDestroy() override;

    virtual bool KeepsItsSkin() const { return skin == SkinBy::Nothing; }
    int SkinNumber() const;

    SkinBy skin;
    Ref<MachineClockController> activeClock;
};

}  // namespace sizzlyn
