#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "foundation/ui/flow/SceneNames.h"

namespace sizzlyn {

/// Changes scenes behind the loading screen, in real time, so that it also works from a frozen game.
///
/// There is one change at a time. When more are asked for during it, the player ends up in the last one asked for.
class SceneController final : public Component, public Singleton<SceneController> {
public:
    /// `saveData` asks for a local save first.
    void LoadScene(std::string_view sceneName, bool saveData);
    /// The change alone.
    void _LoadScene(std::string_view sceneName);

    bool IsChangingScene() const { return change.IsRunning(); }

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }

    Routine ChangeScenes();
    Routine LoadNextScene();

    std::optional<std::string> nextScene;
    RoutineHandle change;
};

}  // namespace sizzlyn
