/*
 * Builds the managers under the scene manager's persistent root and then registers a builder
 * function under each scene name. The managers come first, so that scene builders can count on
 * them. The settings reach the account, client and ad managers here, and the main menu through its
 * builder.
 */
#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/DataManagers.h"
#include "foundation/ui/UiManagers.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/UIController.h"
#include "scenes/account/AccountManagers.h"
#include "scenes/account/LoginScene.h"
#include "scenes/backend/InhouseAds.h"
#include "scenes/kitchens/KitchenScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/ZonesScene.h"
#include "scenes/progression/Progression.h"
#include "scenes/shop/AdManagers.h"
#include "scenes/startup/CommonPanels.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/tutorials/Syllabus.h"
#include "scenes/tutorials/TutorialEvents.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/client/KroCore.h"
#include "shop/ads/AdsController.h"

namespace sizzlyn {
namespace {

/// What lives for as long as the app does. It is there before the first scene, so any scene can be the first.
void AddManagers(Object& parent, const GameSettings& settings) {
    AddUiManagers(parent);
    // UIController is looked up among the children, so AddUiManagers has to have added it by now.
    parent.GetInChildren<UIController>()->internetWarningPanel = AddInternetWarningPanel;
    AddDataManagers(parent);
    AddTutorialEvents(parent);
    AddAccountManagers(parent, settings);
    AddProgressionManagers(parent);
    parent.AddChild("Kro").Add<KroCore>(settings.backEnd);
    // The right side of an assignment is evaluated first, so the in-house ads are added before the
    // ad managers that receive them.
    AddAdManagers(parent, settings.ads).adInhouseController = AddInhouseAds(parent);
}

}  // namespace

void RegisterScenes(Engine& engine, const GameSettings& settings) {
    SceneManager& scenes = *engine.scenes;
    BuildWhole([&] { AddManagers(scenes.PersistentRoot(), settings); });

    scenes.Register(SceneNames::SPLASH, BuildSplashScene);
    scenes.Register(SceneNames::LOADING, BuildLoadingScene);
    scenes.Register(SceneNames::LOGIN, BuildLoginScene);
    scenes.Register(SceneNames::RE_LOGIN, BuildLoginScene);
    // The lambda keeps its own copy of the settings, as the builder can run after this function
    // has returned.
    scenes.Register(SceneNames::MAIN_MENU, [settings](Object& root) { BuildMainMenu(root, settings); });
    scenes.Register(SceneNames::ZONES, BuildZonesScene);
    RegisterKitchenScenes();
    RegisterTutorialScenes();
}

}  // namespace sizzlyn
