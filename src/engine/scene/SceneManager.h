#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace sizzlyn {

/// A scene load or unload that has been asked for.
class SceneOperation {
public:
    bool IsDone() const { return *isDone; }
    /// A scene is built within one frame, so this is 0 and then 1.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }

private:
    friend class SceneManager;

    std::shared_ptr<bool> isDone = std::make_shared<bool>(false);
};

/// Knows how to build each scene, and owns those that are loaded. Loads and unloads are carried out in order at the
/// start of the next frame, so that no scene vanishes under running code.
class SceneManager {
public:
    /// Fills the scene's root object.
    using Builder = std::function<void(Object& root)>;

    SceneManager();

    void Register(std::string_view name, Builder builder);
    bool IsRegistered(std::string_view name) const { return builders.contains(name); }
    std::vector<std::string> RegisteredNames() const;

    /// Replaces every loaded scene. A name that is not registered is logged, and changes nothing.
    SceneOperation Load(std::string_view name);
    /// Loads a scene beside the others. It is the active one from its first hook on, if `makeActive` or if none is.
    SceneOperation LoadAdditive(std::string_view name, bool makeActive = false);
    SceneOperation Unload(std::string_view name);

    bool IsLoaded(std::string_view name) const;
    /// Oldest first.
    std::vector<std::string> LoadedNames() const;
    /// Empty while no scene is loaded.
    std::string ActiveName() const;
    /// Where objects go that are given no parent.
    Object& ActiveRoot() const;
    /// The parent of what survives scene loads.
    Object& PersistentRoot() const { return *persistent; }
    /// The parent of the persistent root and of every scene's root.
    const Object& Root() const { return root; }

    /// Tells whether a scene was built.
    bool CarryOutRequests();
    void DestroyEverything();

private:
    enum class Kind { Replace, Add, AddAsActive, Unload };

    struct Request {
        Kind kind;
        std::string name;
        SceneOperation operation;
    };

    SceneOperation Ask(Kind kind, std::string_view name);
    bool CarryOut(const Request& request);
    void Build(const std::string& name, bool makeActive);
    void UnloadWhere(const std::function<bool(const Object&)>& isUnloaded);

    Object root;
    Ref<Object> persistent;
    Ref<Object> active;
    std::vector<Ref<Object>> loaded;
    std::map<std::string, Builder, std::less<>> builders;
    std::deque<Request> requests;
};

SceneManager& Scenes();

}  // namespace sizzlyn
