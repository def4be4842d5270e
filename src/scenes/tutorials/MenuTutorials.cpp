/*
 * Stores in five kinds of menu control what they need to bring up their tutorials later; attaching
 * spawns nothing. The detail panel gets a bare template, and the others get callbacks that spawn
 * the panel and pass it its settings. A callback that needs its control holds a reference to it
 * and is stored in that same control.
 */
#include "scenes/tutorials/MenuTutorials.h"

#include <utility>

#include "engine/scene/Find.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/levels/KeyBoxBtnController.h"
#include "menus/upgrades/MachineUpgradeController.h"
#include "play/boosters/ItemBtnController.h"
#include "shop/MenuServices.h"
#include "shop/window/ShopItemBtnController.h"
#include "tutorials/menu/MenuPopups.h"
#include "tutorials/menu/UpgradeTutorials.h"

namespace sizzlyn {
namespace {

template <class T>
T& Spawn(Object& parent) {
    return Template<T>(AddMenuTutor<T>).Instantiate(parent);
}

template <class T>
T& SpawnInMenu() {
    return Spawn<T>(Find<IMainMenu>()->CameraCanvas());
}

// Keeps a view of the text, not a copy, so the key has to outlive the callback, as the literals
// passed below do.
ItemBtnController::Tutorial BoosterHint(const ItemBtnController& button, std::string_view text) {
    return [&button, text](std::function<void()> onClick) {
        SpawnInMenu<ItemSelectTutorialPanel>().Init(button.Owner(), text, std::move(onClick));
    };
}

}  // namespace

void AttachTutorials(DetailPanelController& detail) {
    detail.level6_2TutorialPanelPrefab = AddMenuTutor<Level6_2TutorialPanel>;
}

void AttachTutorials(ItemBtnController& button) {
    button.itemBuyTutorial = BoosterHint(button, "tut_booster_buy");
    button.itemEquipTutorial = BoosterHint(button, "tut_booster_equip");
}

void AttachTutorials(KeyBoxBtnController& box) {
    box.mysteryBoxTutorial = [&box] { SpawnInMenu<MysteryBoxTutorialPanel>().Init(box.Owner()); };
}

void AttachTutorials(MachineUpgradeController& screen) {
    screen.breadUpgradeTutorial = [&screen](bool canSpawnPlateTut) {
        auto& tutorial = SpawnInMenu<BreadMachineUpgradeTutorial>();
        tutorial.screen = screen;
        // A template rather than an instance, so no plate tutorial is spawned here.
        tutorial.plateUpgradeTut = AddMenuTutor<PlateUpgradeTutorial>;
        tutorial.canSpawnPlateTut = canSpawnPlateTut;
    };
    screen.plateUpgradeTutorial = [&screen] { SpawnInMenu<PlateUpgradeTutorial>().screen = screen; };
}

void AttachTutorials(ShopItemBtnController& button) {
    button.freeItemTutorialPanel = [](int itemId, Object& buyButton, std::function<void()> onClick) {
        // Unlike SpawnInMenu, this copes without a main menu: the panel then hangs from the root
        // of the active scene.
        const auto* menu = Find<IMainMenu>();
        Spawn<FreeItemTutorialPanel>(menu ? menu->OverlayCanvas() : ActiveSceneRoot())
            .Init(itemId, buyButton, std::move(onClick));
    };
}

}  // namespace sizzlyn
