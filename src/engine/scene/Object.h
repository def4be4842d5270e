#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Anchors.h"

namespace sizzlyn {

class Canvas;
class Component;

enum class Search { ActiveOnly, IncludeInactive };

/// The world has this many canvas pixels to a unit.
inline constexpr float PIXELS_PER_UNIT = 100;

/// A node of a scene: a place, a rectangle, children and components. Its parent owns it.
///
/// Lengths are canvas pixels below a `Canvas` and units elsewhere, with y up.
class Object final : public Tracked {
public:
    Object(std::string name, Object* parent);
    ~Object() override;

    std::string name;

    /// From the anchor to the pivot. Smaller z is in front.
    Vec3 localPosition{0};
    /// For movement. Art is stretched to follow it.
    Vec2 scale{1};
    /// For a lasting change of size. It works like `scale`, but art and text are rasterised to match, so they stay
    /// crisp.
    float zoom = 1;
    /// Degrees anticlockwise.
    float rotation = 0;

    /// The rectangle's size, or what is added to it where the anchors stretch.
    Vec2 size{0};
    Anchors anchors;
    /// The point of the rectangle that sits at the object's position, as fractions from the bottom left.
    Vec2 pivot{0.5f};

    /// These three also hold for everything below the object.
    float opacity = 1;
    bool isGrey = false;
    /// A higher layer is in front, whatever the z.
    std::optional<int> layer;

    /// Nothing below the object is drawn or tapped outside its rectangle.
    bool clipsChildren = false;
    /// Set by an `Animator`. It moves what is seen and tapped, but not `Position()`.
    Pose pose;

    // The tree

    Object& AddChild(std::string childName, Vec3 position = Vec3(0));
    Object& AddChild(std::string childName, Vec2 position) { return AddChild(std::move(childName), Vec3(position, 0)); }
    Object* Parent() const { return parent; }
    /// Back to front. Making a child invalidates the list's iterators.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    /// The object at a path of names such as "Panel/Title"; the empty path is this object.
    Object* FindChild(std::string_view path);
    /// The names from the scene down: "MainMenu/Canvas/Play".
    std::string Path() const;

    /// Keeps the local position, and goes in front of its new siblings.
    void SetParent(Object& newParent);
    void MoveToFront();
    void MoveToBack();
    /// Takes the object out of its scene, so that it survives scene loads.
    void KeepAcrossScenes();

    // State

    /// Whether the object and all above it are switched on.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Switching off ends the routines of everything in and below the object, but for those that run on (`WhileOff`).
    void SetActive(bool active);

    /// The object stops acting at once, and goes at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds, TimeBase base = TimeBase::Game);
    void DestroyChildren();
    bool IsDestroyed() const override { return isDestroyed; }

    // Place

    /// The world position: in canvas pixels on an overlay canvas, in units elsewhere.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// The rectangle around the object's own origin.
    Rect LocalRect() const;
    Transform LocalTransform() const;
    Transform WorldTransform() const;
    /// The canvas on this very object.
    const Canvas* OwnCanvas() const { return canvas; }
    /// The length of one canvas pixel here: 1 on a canvas, a hundredth in the world.
    float PixelSize() const;

    // Components

    /// In a scene or template that is being built, the component's hooks wait for the end of the build. Elsewhere its
    /// creation hook runs at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// The first `T` in or below the object, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : children)
            if (T* match = child->IsSearched(search) ? child->GetInChildren<T>(search) : nullptr) return match;
        return nullptr;
    }

    /// The nearest `T` in or above the object.
    template <class T>
    T* GetInParent() const {
        if (T* own = Get<T>()) return own;
        return parent ? parent->GetInParent<T>() : nullptr;
    }

    /// Whether a search of a parent's children looks into this one.
    bool IsSearched(Search search) const { return !isDestroyed && (isActiveSelf || search == Search::IncludeInactive); }

private:
    friend class Canvas;
    friend class Lifecycle;

    void Attach(std::unique_ptr<Component> component);
    /// Takes the object from its parent.
    std::unique_ptr<Object> Release();
    void MarkDestroyed();
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& changed);
    /// The point of the parent's rectangle from which `localPosition` is measured.
    Vec2 AnchorPoint() const;

    Object* parent;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    const Canvas* canvas = nullptr;
    bool isActiveSelf = true;
    bool isActive;
    bool isDestroyed;
};

}  // namespace sizzlyn
