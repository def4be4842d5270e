/*
 * Runs the popups that stop the level's time, and sees that they are read one by one. PopUpInTurn
 * opens a page, or keeps it in the popup's own waiting field while another popup is showing. The
 * last tap on a popup calls Resume, which opens a waiting page or, when no unanswered popup is
 * left, sets the time scale back to 1. There is no central queue: the popups find one another with
 * FindAll.
 */
#include "tutorials/level/LevelPopups.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Find.h"
#include "kitchen/machine/Machine.h"
#include "kitchen/spouts/MultiWaterMachine.h"
#include "play/customers/CustomerController.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

using Kind = Remark::Kind;

// In world units.
constexpr Vec2 VIOLATION_SIZE{2.8f, 3.2f}, HEART_SIZE{1, 1}, DISH_SIZE{1.3f, 1.1f};

constexpr float CLOSING_SECONDS = 0.1f;
constexpr double DOUBLE_TAP_SECONDS = 0.5;

}  // namespace

void LevelPopup::OnCreate() {
    if (blocksBackKey) AllowBackKey(false);
}

void LevelPopup::Interrupt(const Remark& remark, Action onTap) {
    PopUpInTurn(remark, std::move(onTap));
    // The time stops even when the page itself has to wait its turn.
    Time::SetScale(0);
}

void LevelPopup::PopUpInTurn(const Remark& remark, Action onTap) {
    const auto isShowing = [this](const LevelPopup* other) {
        // Answered popups must be left out, since some stay in the scene for a moment after their
        // tap.
        return other != this && !other->isAnswered && !other->waiting;
    };
    if (std::ranges::any_of(FindAll<LevelPopup>(), isShowing)) {
        waiting = Page{remark, std::move(onTap)};
        return;
    }
    PopUp(remark, std::move(onTap));
}

bool LevelPopup::Resume() {
    // The exchange returns the old value, so a second tap on a popup that is still closing gets
    // false and cannot serve or resume twice.
    if (std::exchange(isAnswered, true)) return false;

    // With A showing and B and C waiting, the answer to A opens one of them and returns with the
    // time still stopped. The next answer skips A if it is still there and opens the other. The
    // last one finds nobody left and falls through to restart the time.
    for (LevelPopup* other : FindAll<LevelPopup>()) {
        if (other->isAnswered) continue;
        // The duty to free the back key passes to the next popup, because this one returns before
        // the line that would do so.
        other->blocksBackKey |= blocksBackKey;
        // Emptied before the page opens, since a popup with nothing in waiting is what counts as
        // showing.
        if (std::optional<Page> next = std::exchange(other->waiting, std::nullopt))
            other->PopUp(next->remark, std::move(next->onTap));
        return true;
    }
    Time::SetScale(1);
    if (blocksBackKey) AllowBackKey(true);
    return true;
}

void ConditionTutorialPanelController::Init(std::string_view message) {
    Interrupt({.kind = Kind::Note, .text = message, .area = mask, .keepsInSight = {.topBar = true, .customers = true}},
              Call<&ConditionTutorialPanelController::OnClick>(*this));
}

void ConditionTutorialPanelController::OnClick() {
    Resume();
    DestroyObject();
}

void ConditionViolatePanelController::Init(Vec3 maskPos, std::string_view message) {
    PopUpInTurn({.kind = Kind::Regret,
                 .text = message,
                 .area = AreaAround(maskPos, VIOLATION_SIZE),
                 .keepsInSight = {.customers = true}},
                Call<&ConditionViolatePanelController::OnClick>(*this));
    if (const GameController* game = Find<GameController>(); game && game->hudCanvas) {
        mainCanvas = game->hudCanvas;
        mainCanvas->SetActive(false);
    }
    StartRoutine(DelayStop());
}

Routine ConditionViolatePanelController::DelayStop() {
    // Interrupt stops the time at once; here one more frame passes first.
    co_await NextFrame();
    Time::SetScale(0);
}

void ConditionViolatePanelController::OnClick() {
    Resume();
    DestroyObject();
    if (mainCanvas) mainCanvas->SetActive(true);
}

void HeartTutorialPanel::Init(Vec3 heartPos, const CustomerController* customer) {
    maskPos = heartPos;
    guest = customer;
    Interrupt({.kind = Kind::Note,
               .text = "tut_heart_1",
               .area = mask,
               .keepsInSight = {.topBar = true, .customers = true, .order = guest}},
              Call<&HeartTutorialPanel::OnClick>(*this));
}

void HeartTutorialPanel::OnClick() {
    // The first tap makes the count 1 and swaps in the second page with this same handler. The
    // second makes it 2 and closes the popup. Resume has not run in between, so the time stays
    // stopped.
    if (++clickCount == 1) {
        Show({.kind = Kind::Note,
              .text = "tut_heart_2",
              .area = AreaAround(maskPos, HEART_SIZE),
              .keepsInSight = {.customers = true, .order = guest}},
             Call<&HeartTutorialPanel::OnClick>(*this));
        return;
    }
    Resume();
    DestroyObject();
}

void FoodTutorialPanel::Init(Vec3 position) {
    Interrupt({.kind = Kind::Note,
               .text = text,
               .subject = subject,
               .area = AreaAround(position, DISH_SIZE),
               .keepsInSight = {.customers = true, .areas = keptInSight}},
              Call<&FoodTutorialPanel::OnClick>(*this));
}

void CommonFoodTutorialPanel::OnClick() {
    // Measured in real time, so the popup also goes away when Resume has opened another one and
    // the scale is still 0.
    if (Resume()) Owner().DestroyAfter(CLOSING_SECONDS, TimeBase::Real);
}

void WaterFoodTutorialPanel::OnClick() {
    if (!Resume()) return;
    // Only the page goes now. The popup must live on, as DelayCall runs on it and has yet to serve
    // the food.
    HidePage();
    StartRoutine(DelayCall());
}

Routine WaterFoodTutorialPanel::DelayCall() {
    co_await Seconds(CLOSING_SECONDS);
    // In a scene without this machine nothing is served, but the popup is still removed.
    if (auto* water = Find<MultiWaterMachine>()) water->ServeFood();
    Owner().DestroyAfter(CLOSING_SECONDS);
}

void FoodTossTutorialPanel::Init(Machine& machine) {
    burnMachine = machine;
    Interrupt({.text = "tut_toss", .area = AreaOf(machine), .keepsInSight = {.customers = true}},
              Call<&FoodTossTutorialPanel::OnClick>(*this));
}

void FoodTossTutorialPanel::OnClick() {
    // Real time, because Interrupt has set the scale to 0 and game time would not advance between
    // the taps.
    const double now = Time::Now(TimeBase::Real);
    const std::optional<double> before = std::exchange(timeStamp, now);
    // Taps at 10.0 and 10.4 are 0.4 apart and toss the food. With taps at 10.0, 10.8 and 11.1 the
    // second comes too late but becomes the new start, and the third, 0.3 after it, counts.
    if (!before || now - *before > DOUBLE_TAP_SECONDS) return;

    Resume();
    burnMachine->TossFood();
    DestroyObject();
}

}  // namespace sizzlyn
