#include "engine/scene/Template.h"

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace sizzlyn {

void BuildWhole(const std::function<void()>& build) {
    Engine::Get().lifecycle->Build(build);
}

Object& ActiveSceneRoot() {
    return Scenes().ActiveRoot();
}

void SpawnEffect(const Template<>& effect, Vec3 position, float seconds) {
    if (effect) effect.Instantiate(position).DestroyAfter(seconds);
}

void PrepareArtOf(Object& parent, const std::function<void(Object&)>& build) {
    if (!Host().hasWindow) return;

    // The sample is gone at the end of the frame, just after the scene's art has been prepared.
    Object& sample = parent.AddChild("ArtSample");
    sample.anchors = Anchors::FILL;
    sample.SetActive(false);
    BuildWhole([&] { build(sample); });
    sample.Destroy();
}

}  // namespace sizzlyn
