#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/DataManagers.h"
#include "foundation/ui/UiManagers.h"
#include "foundation/ui/flow/SceneNames.h"
#include "foundation/ui/panels/UIController.h"
#include "scenes/startup/CommonPanels.h"
#include "scenes/startup/StartupScenes.h"

namespace sizzlyn {
namespace {

/// What lives for as long as the app does. It is there before the first scene, so any scene can be the first.
void AddManagers(Object& parent, const GameSettings&) {
    AddUiManagers(parent);
    parent.GetInChildren<UIController>()->internetWarningPanel = AddInternetWarningPanel;
    AddDataManagers(parent);
}

}  // namespace

void RegisterScenes(Engine& engine, const GameSettings& settings) {
    SceneManager& scenes = *engine.scenes;
    BuildWhole([&] { AddManagers(scenes.PersistentRoot(), settings); });

    scenes.Register(SceneNames::SPLASH, BuildSplashScene);
    scenes.Register(SceneNames::LOADING, BuildLoadingScene);
    scenes.Register(SceneNames::LOGIN, AddTitleBackdrop);
}

}  // namespace sizzlyn
