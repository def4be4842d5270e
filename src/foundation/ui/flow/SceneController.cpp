/*
 * Runs a scene change as one routine: loading screen up, old scenes out, new scene in, bar filled,
 * screen faded and unloaded. A request only writes `nextScene`, and the routine takes it from
 * there when it is ready. A request made during a change therefore overwrites one still waiting,
 * and no second routine starts. The waits between steps count real seconds or frames.
 */
#include "foundation/ui/flow/SceneController.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/flow/LoadingSceneController.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

constexpr double POLL_SECONDS = 0.06;

// The bar's first half stands for unloading; its last stretch is only for show.
constexpr float UNLOADED_FILL = 0.5f;
constexpr float LOADED_FILL = 0.82f;
constexpr float FILL_STEP = 0.06f;

void ShowProgress(float fill) {
    if (auto* screen = Find<LoadingSceneController>()) screen->UpdateLoadingBar(fill);
}

Routine ShowLoadingScreen() {
    const SceneOperation load = Scenes().LoadAdditive(SceneNames::LOADING);
    while (!load.IsDone()) co_await RealSeconds(POLL_SECONDS);
}

Routine UnloadOldScenes() {
    for (const std::string& name : Scenes().LoadedNames()) {
        // The loading screen has to stay, as it covers the change and shows its progress.
        if (name == SceneNames::LOADING) continue;
        const SceneOperation unload = Scenes().Unload(name);
        while (!unload.IsDone()) {
            ShowProgress(UNLOADED_FILL * unload.Progress());
            co_await RealSeconds(POLL_SECONDS);
        }
    }
}

Routine FillRestOfBar() {
    // Shows 0.82, 0.88 and 0.94, then stops before 1.00. The half-step margin puts the limit at
    // 0.97, so rounding errors cannot add a fourth step.
    for (float fill = LOADED_FILL; fill < 1 - FILL_STEP / 2; fill += FILL_STEP) {
        ShowProgress(fill);
        co_await RealSeconds(POLL_SECONDS);
    }
    ShowProgress(1);
}

Routine HideLoadingScreen() {
    if (auto* screen = Find<LoadingSceneController>()) co_await RealSeconds(screen->FadeOutScene());
    const SceneOperation unload = Scenes().Unload(SceneNames::LOADING);
    while (!unload.IsDone()) co_await NextFrame();
}

}  // namespace

void SceneController::LoadScene(std::string_view sceneName, bool saveData) {
    // The save comes before the name is checked, so it happens even if the scene turns out not to
    // exist.
    if (saveData && DataController::instance) DataController::instance->SaveData(false);
    _LoadScene(sceneName);
}

void SceneController::_LoadScene(std::string_view sceneName) {
    // Found out now, while there still is a scene to stay in.
    if (!Scenes().IsRegistered(sceneName)) return Log::Error("There is no scene \"{}\"", sceneName);

    nextScene = sceneName;
    if (!IsChangingScene()) change = StartRoutine(ChangeScenes());
}

Routine SceneController::ChangeScenes() {
    while (nextScene) {
        co_await ShowLoadingScreen();
        // A request that came in while a scene was loading is served here, under the same loading
        // screen. One that comes during the fade is left to the outer loop, which brings the
        // screen up again.
        while (nextScene) {
            co_await UnloadOldScenes();
            co_await LoadNextScene();
            co_await FillRestOfBar();
        }
        co_await HideLoadingScreen();
    }
}

Routine SceneController::LoadNextScene() {
    // The request is cleared before the load begins, so that one arriving during it is kept for
    // the next round.
    const SceneOperation load = Scenes().LoadAdditive(*std::exchange(nextScene, std::nullopt), /*makeActive=*/true);
    while (!load.IsDone()) {
        // The bar reaches 0.82 at a load progress of 0.64 and waits there for `FillRestOfBar`.
        ShowProgress(std::min(Lerp(UNLOADED_FILL, 1.0f, load.Progress()), LOADED_FILL));
        co_await NextFrame();
    }
    co_await NextFrame();
}

}  // namespace sizzlyn
