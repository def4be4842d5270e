#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/ui/flow/SceneNames.h"
#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuEntry.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/UnlockPanels.h"
#include "menus/reward/LevelUpPanelController.h"
#include "scenes/menu/RewardPanels.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Progress.h"

namespace sizzlyn {
namespace {

using Staging = std::function<void(Driver&, MainMenuController&)>;

/// A zone's map for a player with so many keys, and whatever `open` then brings up.
GalleryEntry OnMap(std::string name, int zone, int keys, Staging open = {}) {
    return {std::move(name), [zone, keys, open = std::move(open)](Driver& game) {
                DataController::instance->LoadLocalData();
                GrantKeys(keys);
                Prefs().SetInt(ZONE_INDEX, zone);
                game.LoadScene(SceneNames::MAIN_MENU);
                game.Advance(2.5);
                DismissPopups(game);
                if (open) open(game, *Find<MainMenuController>());
                game.Advance(1);
            }};
}

void ScrollToEnd(Driver&, MainMenuController& menu) {
    menu.activeRestaurantCollection->ScrollTo(0);
}

Staging ShowReward(Reward reward) {
    return [reward = std::move(reward)](Driver&, MainMenuController&) { Find<IRewardPanel>()->Init(reward); };
}

template <auto Panel>
void ShowZonePanel(Driver&, MainMenuController& menu) {
    (menu.*Panel).Instantiate(*menu.overlayCanvas);
}

}  // namespace

GalleryEntries HubGallery() {
    using Menu = MainMenuController;
    return {
        OnMap("hub_map_0", 0, 12),
        OnMap("hub_map_0_end", 0, 12, ScrollToEnd),
        OnMap("hub_map_1", 1, 160),
        OnMap("hub_map_2", 2, 330),
        OnMap("hub_map_3", 3, 470),
        OnMap("hub_map_4", 4, 470),
        OnMap("hub_side_menu", 0, 12, [](Driver& game, Menu&) { game.TapPath("SideMenu/Button"); }),
        OnMap("hub_restaurant_locked", 0, 12, [](Driver&, Menu& menu) { menu.OnSelectRestaurant(2); }),
        OnMap("hub_coming_soon", 4, 12, [](Driver&, Menu& menu) { menu.OnSelectRestaurant(18); }),
        OnMap("hub_zone_locked", 0, 12, ShowZonePanel<&Menu::lockedZonePanel>),
        OnMap("hub_zone_next", 0, 125, ShowZonePanel<&Menu::nextZonePanel>),
        OnMap("hub_zone_building", 3, 470, ShowZonePanel<&Menu::zoneBuildingPanel>),
        OnMap("hub_zone_introduction", 1, 125,
              [](Driver&, Menu& menu) { menu.activeRestaurantCollection->zoneIntroduction.Instantiate(); }),
        OnMap("hub_zone_tutorial", 0, 125,
              [](Driver&, Menu& menu) { menu.activeRestaurantCollection->ShowSwitchZoneTutorial(); }),
        OnMap("hub_truck_tutorial", 0, 9,
              [](Driver&, Menu& menu) { menu.entry->truckTutorial.Instantiate(*menu.zoneCanvas); }),
        OnMap("hub_reward", 0, 12, ShowReward({.ruby = 40, .unlimitedEnergyMinutes = 30, .canDouble = true})),
        OnMap("hub_reward_two_rows", 0, 12,
              ShowReward({.gold = 1500,
                          .ruby = 25,
                          .unlimitedEnergyMinutes = 60,
                          .items = {{ItemType::Pudding, 2}, {ItemType::AutoServe, 1}}})),
        OnMap("hub_level_up", 0, 12,
              [](Driver&, Menu& menu) { LevelUpPanelController::Spawn(AddLevelUpPanel, 7, 5, *menu.cameraCanvas); }),
        OnMap("hub_zones", 0, 12, [](Driver& game, Menu&) { game.LoadScene(SceneNames::ZONES); }),
    };
}

}  // namespace sizzlyn
