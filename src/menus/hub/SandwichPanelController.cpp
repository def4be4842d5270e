/*
 * Opens and closes a drop-down drawer and keeps its notification marks up to date. Button clicks
 * and touches elsewhere both end in SetOpen, which flips the shared isSandwichOpen flag, switches
 * the drawer on and plays the matching animation. The animator's finish handler, connected on
 * creation, then reads the flag to decide whether the drawer stays visible.
 */
#include "menus/hub/SandwichPanelController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/InputRouter.h"
#include "engine/input/PointerTarget.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/panels/Popup.h"
#include "foundation/ui/panels/UIController.h"
#include "progression/achievements/AchivementBadge.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

constexpr double TOGGLE_GUARD_SECONDS = 0.15;
constexpr double SETTINGS_GUARD_SECONDS = 0.5;
constexpr LevelId UNLOCKS_ACHIEVEMENTS{1, 6};

}  // namespace

void SandwichPanelController::OnCreate() {
    settingNoti->SetActive(DataController::instance->CheckVersion());
    OnHideAchivementNotification(false);
    // The flag is read when the animation ends, not when it starts, so one handler serves both
    // directions: after closing, the drawer is switched off.
    Owner().Get<Animator>()->onFinish.Connect(*this, [this](const std::string&) { drawer->SetActive(isSandwichOpen); });
}

void SandwichPanelController::OnHideAchivementNotification(bool /*unused*/) {
    // Refresh stands first so that it runs even while the achievements are still locked.
    const bool isClaimable = achievementsBadge->Refresh() && HasWon(UNLOCKS_ACHIEVEMENTS);
    sandwichNoti->SetActive(isClaimable || DataController::instance->CheckVersion());
}

void SandwichPanelController::OnUpdate() {
    if (!isSandwichOpen || !Input().WasPressed()) return;
    const PointerTarget* pressed = InputRouter::TargetAt(Input().PointerPosition());
    // The menu's own button closes it by its click.
    if (!pressed || &pressed->Owner() != sandwichBtn) StartRoutine(CloseOnRelease());
}

/// Not sooner, or a button in the drawer would slide away from under the finger.
Routine SandwichPanelController::CloseOnRelease() {
    co_await Until([] { return !Input().IsPressed(); });
    // The button may have closed the menu during the wait, and a second close would replay the
    // animation.
    if (isSandwichOpen) SetOpen(false);
}

void SandwichPanelController::OnClickSandwichBtn() {
    if (Time::Now() - clickTimeStamp < TOGGLE_GUARD_SECONDS) return;
    clickTimeStamp = Time::Now();
    SetOpen(!isSandwichOpen);
}

void SandwichPanelController::SetOpen(bool isOpen) {
    isSandwichOpen = isOpen;
    UIController::instance->SetIsShowSandwichBtn(isOpen);

    const bool hasAchievements = HasWon(UNLOCKS_ACHIEVEMENTS);
    achievementsBtn->SetActive(hasAchievements);
    drawer->SetActive(true);
    // The suffix picks the animation for the drawer's contents: 0 with the achievements button, 1
    // without it.
    Owner().Get<Animator>()->Play(
        fmt::format("{}_{}", isOpen ? Popup::APPEAR : Popup::DISAPPEAR, hasAchievements ? 0 : 1));
}

void SandwichPanelController::OnClickSettingBtn() {
    // The time stamp is that of the last accepted click on the menu button, so settings stay shut
    // for half a second after the drawer is toggled.
    if (settingPanel && Time::Now() - clickTimeStamp >= SETTINGS_GUARD_SECONDS) settingPanel->OnShow();
}

}  // namespace sizzlyn
