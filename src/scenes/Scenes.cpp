#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/scene/SceneManager.h"

namespace sizzlyn {

void RegisterScenes(Engine& engine, const GameSettings&) {
    engine.scenes->Register("Splash", [](Object& root) {
        root.AddChild("Street").Add<Image>("splash/street");
        root.AddChild("Logo").Add<Image>("splash/logo");
    });
}

}  // namespace sizzlyn
