#include "menus/hub/RestaurantCompletion.h"

#include <utility>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "menus/hub/MainMenuController.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/Zones.h"
#include "menus/settings/SettingPanelController.h"

namespace sizzlyn {
namespace {

constexpr int RESTAURANT_RUBIES = 40;
constexpr int ZONE_RUBIES = 10;
constexpr int ENERGY_MINUTES = 30;

float ScrollMarkAfter(int chapter) {
    if (Zones::EndsWith(chapter)) return Zones::OfRestaurant(chapter) < 2 ? 390 : 1020;
    return static_cast<float>(925 - chapter % 5 * 100);
}

}  // namespace

void RestaurantCompletion::Celebrate() {
    StartRoutine(HoldCeremony());
}

Routine RestaurantCompletion::HoldCeremony() {
    // Leaving the map before the reward is claimed would take the popup away with it.
    menu->isRewarding = true;
    co_await UnlockAndReward(DataController::instance->currentChapter);
    menu->isRewarding = false;
}

Routine RestaurantCompletion::UnlockAndReward(int chapter) {
    DataController& data = *DataController::instance;
    RestaurantCollection& map = *menu->activeRestaurantCollection;

    Find<DetailPanelController>()->OnHide();
    co_await RealSeconds(0.2);
    data.SetHighestRestaurant(chapter + 1);
    // The last restaurant has no reward to wait for; any other is on record only once claimed, so that its box is
    // still there for a player who left before that.
    if (chapter >= MAX_RESTAURANT) data.SetRestaurantRewarded(chapter);
    co_await RealSeconds(0.2);
    map.InitiateResBtns();
    co_await RealSeconds(0.2);
    if (chapter >= MAX_RESTAURANT) co_return;

    if (Zones::EndsWith(chapter)) {
        map.ScrollTo(ScrollMarkAfter(chapter), map.switchZone);
        ShowReward(chapter, ZONE_RUBIES, map.Guard([&map] { map.ShowSwitchZoneTutorial(); }));
        co_return;
    }
    Object* next = map.GetRestaurantById(chapter + 1);
    map.ScrollTo(ScrollMarkAfter(chapter), next);
    if (next) unlockEffect.Instantiate(*next).DestroyAfter(2);
    PlaySfx(Sounds::UNLOCK);
    co_await RealSeconds(1);
    ShowReward(chapter, RESTAURANT_RUBIES, [] { Find<SettingPanelController>()->OnClickRateUs(); });
}

void RestaurantCompletion::ShowReward(int chapter, int rubies, std::function<void()> then) {
    const auto record = [chapter, then = std::move(then)] {
        DataController::instance->SetRestaurantRewarded(chapter);
        if (then) then();
    };
    Find<IRewardPanel>()->Init(
        {.ruby = rubies, .unlimitedEnergyMinutes = ENERGY_MINUTES, .canDouble = true, .onClose = record});
}

}  // namespace sizzlyn
