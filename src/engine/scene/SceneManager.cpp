/*
 * Queues scene loads and unloads, and carries them out in order when `CarryOutRequests` is called.
 * A load adds a child to the one root, records it in `loaded` and lets the registered builder fill
 * it. Objects below the persistent root stay through this, because unloading looks only through
 * `loaded`. The tree owns the scenes; `active` and `loaded` merely refer to them.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "platform/base/Log.h"

namespace sizzlyn {

SceneManager& Scenes() {
    return *Engine::Get().scenes;
}

SceneManager::SceneManager() : root("", nullptr), persistent(root.AddChild("Persistent")) {}

void SceneManager::Register(std::string_view name, Builder builder) {
    builders.insert_or_assign(std::string(name), std::move(builder));
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    names.reserve(builders.size());
    for (const auto& [name, builder] : builders) names.push_back(name);
    return names;
}

SceneOperation SceneManager::Load(std::string_view name) {
    return Ask(Kind::Replace, name);
}

SceneOperation SceneManager::LoadAdditive(std::string_view name, bool makeActive) {
    return Ask(makeActive ? Kind::AddAsActive : Kind::Add, name);
}

SceneOperation SceneManager::Unload(std::string_view name) {
    return Ask(Kind::Unload, name);
}

SceneOperation SceneManager::Ask(Kind kind, std::string_view name) {
    // The caller's copy of the operation shares its flag with the queued one, which is how the
    // caller learns that the request is done.
    requests.push_back({kind, std::string(name), {}});
    return requests.back().operation;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(loaded, [&](const Ref<Object>& scene) { return scene->name == name; });
}

std::vector<std::string> SceneManager::LoadedNames() const {
    std::vector<std::string> names;
    names.reserve(loaded.size());
    for (const Object* scene : loaded) names.push_back(scene->name);
    return names;
}

std::string SceneManager::ActiveName() const {
    return active ? active->name : "";
}

Object& SceneManager::ActiveRoot() const {
    return active ? *active : *persistent;
}

bool SceneManager::CarryOutRequests() {
    // What a new scene's hooks ask for waits for the next frame.
    bool hasBuilt = false;
    for (std::size_t count = requests.size(); count > 0; --count) {
        // Taken off the queue first, as a builder may add requests while this one runs. The
        // operation is marked done even if the name was unknown or the build failed.
        const Request request = std::move(requests.front());
        requests.pop_front();
        hasBuilt |= CarryOut(request);
        *request.operation.isDone = true;
    }
    return hasBuilt;
}

bool SceneManager::CarryOut(const Request& request) {
    if (request.kind == Kind::Unload) {
        UnloadWhere([&](const Object& scene) { return scene.name == request.name; });
        return false;
    }
    // Checked before anything is unloaded, so a misspelt name leaves the current scenes standing.
    if (!IsRegistered(request.name)) {
        Log::Error("There is no scene \"{}\"", request.name);
        return false;
    }
    if (request.kind == Kind::Replace) UnloadWhere([](const Object&) { return true; });
    Build(request.name, request.kind == Kind::AddAsActive);
    return true;
}

void SceneManager::Build(const std::string& name, bool makeActive) {
    Object& scene = root.AddChild(name);
    loaded.emplace_back(scene);
    // Set before the builder runs, so that `ActiveRoot` already answers with the new scene. After
    // a replacement's unload `active` is empty, which makes the new scene active without
    // `makeActive`.
    if (makeActive || !active) active = scene;
    // Among equals, what survives scene loads is in front.
    persistent->MoveToFront();

    // A builder that throws leaves its scene in `loaded`, with what it has made so far.
    try {
        Engine::Get().lifecycle->Build([&] { builders.at(name)(scene); });
    } catch (const std::exception& failure) {
        Log::Error("The scene \"{}\" could not be built: {}", name, failure.what());
    }
}

void SceneManager::UnloadWhere(const std::function<bool(const Object&)>& isUnloaded) {
    std::erase_if(loaded, [&](Object* scene) {
        if (isUnloaded(*scene)) scene->Destroy();
        return scene->IsDestroyed();
    });
    Engine::Get().lifecycle->RemoveDestroyed();
    // With A, B and C loaded in that order, unloading an active A makes C active.
    if (!active && !loaded.empty()) active = loaded.back();
}

void SceneManager::DestroyEverything() {
    // The scenes first: their last hooks still talk to the managers.
    UnloadWhere([](const Object&) { return true; });
    persistent->Destroy();
    Engine::Get().lifecycle->RemoveDestroyed();
}

}  // namespace sizzlyn
