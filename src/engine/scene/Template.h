#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Runs `build`, and only then the creation hooks of what it made.
void BuildWhole(const std::function<void()>& build);
/// The root of the active scene.
Object& ActiveSceneRoot();

/// A recipe for an object: a function that adds one child to the parent it is given, and returns that child or the
/// main component on it. Scenes hand templates to components, which can so make things that they know nothing about.
template <class T = Object>
class Template {
public:
    Template() = default;

    /// From a builder function, or from the template of a subclass.
    template <class Builder>
    requires(!std::is_same_v<Builder, Template> && std::is_invocable_r_v<T&, const Builder&, Object&>)
        Template(Builder builder)
        : build(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(build); }

    /// Makes a copy at the root of the active scene.
    T& Instantiate() const { return Make(ActiveSceneRoot(), std::nullopt); }
    T& Instantiate(Object& parent) const { return Make(parent, std::nullopt); }
    /// Makes a copy at a world position, where it already is when its creation hooks run.
    T& Instantiate(Object& parent, Vec3 position) const { return Make(parent, position); }
    T& Instantiate(Vec3 position) const { return Make(ActiveSceneRoot(), position); }

    /// A template is itself a builder.
    T& operator()(Object& parent) const { return Instantiate(parent); }

private:
    T& Make(Object& parent, std::optional<Vec3> position) const {
        T* made = nullptr;
        BuildWhole([&] {
            made = &build(parent);
            if (position) ObjectOf(*made).SetPosition(*position);
        });
        return *made;
    }

    static Object& ObjectOf(T& made) {
        if constexpr (std::is_same_v<T, Object>) {
            return made;
        } else {
            return dynamic_cast<Component&>(made).Owner();
        }
    }

    std::function<T&(Object&)> build;
};

/// Shows a copy of an effect at a world position for some seconds of game time. An empty template shows nothing.
void SpawnEffect(const Template<>& effect, Vec3 position, float seconds);

/// For a scene's builder: has the art of whatever `build` makes rasterised while the scene loads, as it would look
/// under `parent`. No hook of those things runs, and without a window they are not built at all.
void PrepareArtOf(Object& parent, const std::function<void(Object&)>& build);

}  // namespace sizzlyn
