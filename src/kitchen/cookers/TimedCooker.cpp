/*
 * Runs one piece of food through cooking, waiting, burning and removal. Step moves the food
 * forward by time, while ServeFood, reached by a tap or by AutoServe, takes it off the machine.
 * Each change of state goes through Show, which subclasses override to alter the picture without
 * touching the rules. The state and timeRemain are shared by all these steps, and timeRemain
 * counts down the burn window once the cook is over.
 */
#include "kitchen/cookers/TimedCooker.h"

#include "engine/scene/Find.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "kitchen/plates/ServePlateController.h"
#include "kitchen/trash/TrashBin.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

constexpr float COOKING_CLIP_SECONDS = 8;
constexpr Vec3 BURN_MESSAGE_OFFSET{0, 1, 0};

}  // namespace

bool TimedCooker::FillIngredent() {
    if (!IsMachineStandby()) return false;

    BeginCook(EffectPosition());
    ShowProtection(IsProtected());
    Show(Change::Filled);
    if (traits.soundsAtFill) PlaySfx(processSfx);
    if (traits.tapAreaOff == CookerTraits::TapAreaOff::WhenEmptiedOrFilled) SetTappable(false);
    return true;
}

void TimedCooker::Step() {
    if (state == MachineStates::Working) {
        if (RunCook()) FinishCook();
    } else if (state == MachineStates::Completed && traits.burns) {
        // With burns off, the food stays Completed for as long as nobody takes it.
        RunBurnWindow();
    }
}

void TimedCooker::StepStopped() {
    if (traits.pausesAtGameEnd) Machine::StepStopped();
}

void TimedCooker::FinishCook() {
    state = MachineStates::Completed;
    // burnTime keeps the full length, because timeRemain runs down: the clock divides by it, and a
    // second chance starts from it again. With the default traits a struggling player gets 23
    // seconds and one who is doing well gets 12.
    timeRemain = burnTime = traits.burnWindow[PlayerClassifyController::instance->GetPlayerTier()];
    HideClock();
    ShowProtection(IsProtected());
    SetTappable(true);
    Show(Change::Cooked);
    if (traits.soundsWhenCooked) PlaySfx(completeSfx);
}

void TimedCooker::RunBurnWindow() {
    // The booster can be bought from the pause panel, in the middle of a window.
    if (IsProtected()) {
        // Returning here freezes the countdown and does not reset it. Food with 4 seconds left
        // still has 4 if the protection ends.
        ShowProtection(true);
        HideClock();
        return;
    }
    timeRemain -= Time::Delta();
    // The clock fills up as the time runs out: with 6 of 15 seconds left it stands at 1 - 6 / 15 =
    // 0.6.
    SetClock(1 - timeRemain / burnTime, false);
    if (timeRemain <= 0) Burn();
}

void TimedCooker::Burn() {
    state = MachineStates::Burned;
    HideClock();
    Show(Change::Burned);
    PlaySfx(traits.burnsWithCompleteSfx ? completeSfx : burnSfx);

    // Read before anyone is told of the burn, so that a listener that changes the machine cannot
    // change the id that goes on record.
    const int burnedId = BurnedFoodId();
    if (!traits.recordsBurnFirst) ReportBurn();
    if (GameController* game = Find<GameController>()) game->OnFoodBurned(burnedId);
    if (traits.recordsBurnFirst) ReportBurn();
}

void TimedCooker::ReportBurn() {
    if (const ConditionKind condition = LevelCondition(); condition != ConditionKind::NothingBurned) {
        Broadcast(TavroMessageType::OnFoodBurned,
                  {static_cast<int>(condition), Position() + BURN_MESSAGE_OFFSET, Ref<Component>(this)});
    } else if (GameController* game = Find<GameController>()) {
        game->SendMessageBurnedViolate(Position() + traits.violationOffset);
    }
}

void TimedCooker::OnSelect() {
    if (!isPlaying) return;
    if (traits.pulses) PulseScale();
    ServeFood();
}

bool TimedCooker::ServeFood() {
    // Counted before the state is looked at, so a call that serves the food, or does nothing, is
    // passed to the counter as well.
    const bool isSecondTap = taps.Tap();
    if (state == MachineStates::Burned && isSecondTap) {
        TossFood();
    } else if (state == MachineStates::Completed && Deliver()) {
        Empty();
    } else {
        return false;
    }
    // Reached only once the machine has been emptied. A refused delivery has returned by now,
    // which leaves the tap area on for another try.
    if (traits.tapAreaOff != CookerTraits::TapAreaOff::Never) SetTappable(false);
    return true;
}

bool TimedCooker::AutoServe() {
    if (state != MachineStates::Completed || !Equipment::HasBooster(ItemType::AutoServe)) return false;
    if (!IsWanted(HeldFoodId()) || !ServeFood()) return false;
    ShowAutoServe();
    return true;
}

bool TimedCooker::Deliver() {
    return FirstActive(plates, [this](ServePlateController& plate) {
        return traits.merges ? plate.AddIngredient(foodId) : plate.StoreCookedFood(foodId);
    });
}

void TimedCooker::TossFood() {
    Empty();
    Discard();
}

void TimedCooker::Discard() {
    if (auto* bin = Find<TrashBinController>()) bin->TossTrash(foodId);
}

void TimedCooker::Empty() {
    state = MachineStates::Standby;
    HideClock();
    ShowProtection(false);
    Show(Change::Emptied);
}

// The food goes back to Completed, not to Working: it is cooked again and gets a whole new burn
// window, as long as the one that FinishCook chose.
void TimedCooker::BackToWorkingStatus() {
    if (!traits.burns) return;
    state = MachineStates::Completed;
    timeRemain = burnTime;
    SetTappable(true);
    Show(Change::Restored);
}

void TimedCooker::Show(Change change) {
    switch (change) {
        case Change::Filled: return Play(traits.clips.cooking);
        case Change::Cooked:
        case Change::Restored: return Play(traits.clips.ready);
        case Change::Burned: return Play(traits.clips.burned);
        case Change::Emptied: return Play(traits.clips.idle);
    }
}

void TimedCooker::FitCookingClip() const {
    // The second argument is the playing speed: a cook of 4 seconds gives 8 / 4 = 2, so the clip
    // runs twice as fast.
    animationController->Play(traits.clips.cooking, COOKING_CLIP_SECONDS / workDuration);
}

bool TimedCooker::IsProtected() const {
    return traits.burns && Equipment::HasBooster(ItemType::Anti_OverCook);
}

void TimedCooker::ShowProtection(bool isShown) const {
    if (antiOverCookEffect) antiOverCookEffect->SetActive(isShown);
}

}  // namespace sizzlyn
