/*
 * Keeps the tree of scene objects: ownership, order among siblings, the active and destroyed
 * flags, and the arithmetic of places. Parents own their children, which point back up, and places
 * and paths are worked out afresh along those pointers at each call. The active flag is cached
 * instead, and pushed down when a switch or a move changes it. Hooks and removals are left to the
 * engine's lifecycle.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TreeRevision.h"

namespace sizzlyn {
namespace {

std::uint64_t revision = 0;

}  // namespace

std::uint64_t TreeRevision() {
    return revision;
}

Object::Object(std::string name, Object* parent)
    : name(std::move(name)),
      parent(parent),
      isActive(!parent || parent->isActive),
      isDestroyed(parent && parent->isDestroyed) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName), this));
    child.localPosition = position;
    ++revision;
    return child;
}

Object* Object::FindChild(std::string_view path) {
    if (path.empty()) return this;

    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // The first living child of that name settles the search: with two siblings called "Panel", a
    // "Title" below the second is not found.
    for (const auto& child : children)
        if (!child->isDestroyed && child->name == path.substr(0, slash)) return child->FindChild(rest);
    return nullptr;
}

std::string Object::Path() const {
    // The root above the scenes is nobody's business.
    return parent && parent->parent ? parent->Path() + '/' + name : name;
}

// Leaves `parent` as it was, so the caller must put the object back into a list, and set the
// pointer if that list is another's. The object must have a parent.
std::unique_ptr<Object> Object::Release() {
    const auto slot = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*slot);
    parent->children.erase(slot);
    return self;
}

void Object::SetParent(Object& newParent) {
    // Checked before anything moves, so a throw leaves the tree as it was. The walk starts at the
    // new parent itself, which also rules out an object as its own parent.
    for (const Object* above = &newParent; above; above = above->parent)
        if (above == this) throw std::logic_error(Path() + " cannot be moved below itself");

    newParent.children.push_back(Release());
    parent = &newParent;
    ++revision;
    // Only the top of a destroyed tree is scheduled for removal, as the rest goes with its owner.
    // An object taken out of such a tree therefore needs a removal of its own.
    if (isDestroyed || newParent.isDestroyed) Destroy();
    RefreshActive();
}

void Object::MoveToFront() {
    SetParent(*parent);
}

void Object::MoveToBack() {
    std::unique_ptr<Object> self = Release();
    parent->children.insert(parent->children.begin(), std::move(self));
}

void Object::KeepAcrossScenes() {
    SetParent(Scenes().PersistentRoot());
}

void Object::SetActive(bool active) {
    if (active == isActiveSelf) return;
    isActiveSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    // All flags first, then the hooks, so that no hook sees a tree that is half switched.
    std::vector<Ref<Component>> changed;
    PropagateActive(changed);
    for (Component* component : changed)
        if (component) Engine::Get().lifecycle->Refresh(*component);
}

void Object::PropagateActive(std::vector<Ref<Component>>& changed) {
    const bool active = isActiveSelf && (!parent || parent->isActive);
    // Nothing below can change either, since each child depends on its own switch and this flag.
    // Switching a parent on thus stops at a child that is itself switched off.
    if (active == isActive) return;

    isActive = active;
    ++revision;
    for (const auto& component : components) {
        if (!active) ++component->switchOffs;
        changed.emplace_back(*component);
    }
    for (const auto& child : children) child->PropagateActive(changed);
}

void Object::Destroy() {
    MarkDestroyed();
    Engine::Get().lifecycle->ScheduleRemoval(*this);
}

void Object::DestroyAfter(float seconds, TimeBase base) {
    Engine::Get().lifecycle->ScheduleDestruction(*this, Deadline::In(seconds, base));
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void Object::MarkDestroyed() {
    if (!isDestroyed) ++revision;
    isDestroyed = true;
    for (const auto& child : children) child->MarkDestroyed();
}

Vec3 Object::Position() const {
    float z = 0;
    for (const Object* object = this; object; object = object->parent) z += object->localPosition.z;
    return {WorldTransform().position, z};
}

void Object::SetPosition(Vec3 position) {
    // Goes back through the parent's transform, then takes off the anchor's offset. Depths only
    // add up: below a parent at z 2, a wanted z of 5 is stored as 3.
    const Vec2 local = parent->WorldTransform().Unapply(Vec2(position)) - AnchorPoint();
    localPosition = {local, position.z - parent->Position().z};
}

Rect Object::LocalRect() const {
    const bool stretches = parent && anchors.min != anchors.max;
    // Anchors from 0 to 1 in a parent 200 wide, with a size of -20, give 180; a pivot of 0.5 then
    // puts the left edge at -90.
    const Vec2 extent = stretches ? size + parent->LocalRect().size * (anchors.max - anchors.min) : size;
    return {-extent * pivot, extent};
}

Vec2 Object::AnchorPoint() const {
    if (!parent) return Vec2(0);
    const Rect frame = parent->LocalRect();
    return frame.min + frame.size * glm::mix(anchors.min, anchors.max, pivot);
}

Transform Object::LocalTransform() const {
    return {AnchorPoint() + Vec2(localPosition), scale * zoom, rotation};
}

Transform Object::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

float Object::PixelSize() const {
    if (canvas) return 1;
    return parent ? parent->PixelSize() : 1 / PIXELS_PER_UNIT;
}

void Object::Attach(std::unique_ptr<Component> component) {
    // The object holds the component before its hooks can run, so a hook already finds it with
    // `Get`.
    Engine::Get().lifecycle->Adopt(*components.emplace_back(std::move(component)), *this);
}

}  // namespace sizzlyn
