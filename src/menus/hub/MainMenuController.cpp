/*
 * Answers the taps of the main menu: it picks a restaurant or a zone, opens the matching panel and
 * passes rewards on to the counters. Work that takes time runs in routines or in the components it
 * forwards to. Two flags hold the buttons back: isRewarding while a sequence runs, and isClick
 * once another scene has been asked for.
 */
#include "menus/hub/MainMenuController.h"

#include <algorithm>
#include <utility>

#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/hub/CurrencyCounter.h"
#include "menus/hub/MenuEntry.h"
#include "menus/hub/RestaurantCompletion.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/map/AirPlaneAnimationController.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/UnlockPanels.h"
#include "menus/map/Zones.h"
#include "platform/base/Log.h"
#include "play/effects/Flight.h"

namespace sizzlyn {
namespace {

constexpr double TAP_GUARD_SECONDS = 0.5;
/// How far the map may be pulled beyond an end, as a share of its travel.
constexpr float MOST_OVERSCROLL = 0.08f;

constexpr int ITEM_PROPS = 2;
constexpr float ITEM_PROP_SPEED = 0.5f;

Routine FlyAndVanish(Ref<Object> prop, Vec2 target, float speed) {
    co_await Fly(prop, target, {.speed = speed});
    // The short rest at the target is counted in real time, so the prop also goes away when game
    // time is stopped.
    prop->DestroyAfter(0.05f, TimeBase::Real);
}

}  // namespace

void MainMenuController::OnUpdate() {
    if (Input().WasBackReleased()) OnHidePanel();
}

void MainMenuController::OnHidePanel() {
    const UIController& ui = *UIController::instance;
    Log::Info("Stack length: {}", ui.StackLenght());
    if (ui.HandleBack()) uiQuitPanel->OnShow();
}

void MainMenuController::IncreaseCoin(Vec3 from, int amount) {
    goldCounter->FlyIn(from, amount);
}

void MainMenuController::IncreaseGem(Vec3 from, int amount) {
    rubyCounter->FlyIn(from, amount);
}

void MainMenuController::_IncreaseItem(const Object& from) {
    for (int i = 0; i < ITEM_PROPS; ++i) FlyToShop(itemProp, from.Position(), ITEM_PROP_SPEED);
}

void MainMenuController::FlyToShop(const Template<>& prop, Vec3 from, float speed) {
    StartRoutine(FlyAndVanish(prop.Instantiate(*cameraCanvas, from), shopIcon->Position(), speed));
}

void MainMenuController::DisplayMenuPanel() {
    entry->DisplayMenuPanel();
}

void MainMenuController::DislayDailyReward() {
    entry->DislayDailyReward();
}

void MainMenuController::DelayUnlockAndCollectReward() {
    completion->Celebrate();
}

void MainMenuController::OnSelectRestaurant(int chapter) {
    if (Time::Now() - clickTimeStamp < TAP_GUARD_SECONDS) return;
    // Stamped before the isRewarding check, so a tap that is turned down for a reward also starts
    // the half-second guard.
    clickTimeStamp = Time::Now();
    if (isRewarding) return;

    DataController& data = *DataController::instance;
    if (!data.IsRestaurantUnlocked(chapter)) {
        StartRoutine(ExplainLock(chapter));
        return;
    }
    // Set before the panel opens, as the panel shows the current restaurant.
    data.currentChapter = chapter;
    tabIndex = MenuTab::LEVELS;
    OpenDetailPanel(MenuTab::LEVELS);
}

Routine MainMenuController::ExplainLock(int chapter) {
    co_await Seconds(0.25);
    // A chapter beyond the last, or one without data, gets the coming-soon panel, which is given
    // MAX_RESTAURANT + 1 whatever chapter was tapped.
    if (chapter <= MAX_RESTAURANT && DataController::instance->GetRestaurantById(chapter)) {
        restaurantUnlockPanel.Instantiate(*overlayCanvas).Init(chapter);
    } else {
        comingSoonPanel.Instantiate(*overlayCanvas).Init(MAX_RESTAURANT + 1);
    }
}

void MainMenuController::OpenDetailPanel(int tab) {
    Find<DetailPanelController>()->OpenDetailPanel(tab);
}

void MainMenuController::OpenLastestRestaurant() {
    // Stops before the first locked chapter: with 1, 2 and 3 open and 4 locked it selects 3.
    // Chapter 1 is the fallback and is not checked here, but OnSelectRestaurant checks it.
    int chapter = 1;
    while (chapter < MAX_RESTAURANT && DataController::instance->IsRestaurantUnlocked(chapter + 1)) ++chapter;
    OnSelectRestaurant(chapter);
}

void MainMenuController::OnClickZoneBtn() {
    // The order matters: a tap during a reward returns before the exchange, so it does not use up
    // the one scene change that isClick allows. OnChooseZone shares that flag.
    if (isRewarding || std::exchange(isClick, true)) return;
    SceneController::instance->LoadScene(SceneNames::ZONES, true);
}

void MainMenuController::OnClickSwitchZone() {
    if (isRewarding) return;
    const int keys = DataController::instance->GetTotalKeyGranted();
    Log::Info("total: {}", keys);
    tabIndex = MenuTab::POPUP;

    // An empty result means that there is no zone to go to with these keys, and shows the locked
    // panel. It has to be tested first, because the last branch dereferences the result.
    const std::optional<int> destination = Zones::Destination(Zones::Current(), keys);
    if (!destination) {
        lockedZonePanel.Instantiate(*overlayCanvas);
    } else if (destination == Zones::BUILDING) {
        zoneBuildingPanel.Instantiate(*overlayCanvas).Init(*destination);
    } else {
        nextZonePanel.Instantiate(*overlayCanvas).Init(*destination);
        if (auto* planes = Find<AirPlaneAnimationController>()) planes->isPlanesRuning = true;
    }
}

void MainMenuController::OnChooseZone(int zone) {
    if (!std::exchange(isClick, true)) Zones::Enter(zone);
}

void MainMenuController::OnScrollValueChange(Vec2 value) {
    // Small pulls are left alone so that the map can give a little. At 1.05 nothing happens, while
    // 1.1 is put back to 1.
    if (value.x < -MOST_OVERSCROLL || value.x > 1 + MOST_OVERSCROLL)
        activeRestaurantCollection->resBackground->SetNormalisedPosition(std::clamp(value.x, 0.0f, 1.0f));
}

}  // namespace sizzlyn
