/*
 * Takes components through their hooks. `Adopt` numbers and indexes a component, `Build` holds
 * back its creation until the outermost build ends, and `Refresh` then compares its flags with the
 * state of its object. Going live queues it for `RunStarts`, which puts it on the three update
 * lists. Destroyed objects wait in `toRemove` until `RemoveDestroyed` runs the last hooks and
 * releases them.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Find.h"

namespace sizzlyn {

void Lifecycle::Build(const std::function<void()>& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // What is half wired never comes to life.
        if (--buildDepth == 0) beingBuilt.clear();
        throw;
    }
    if (--buildDepth > 0) return;

    // Emptied first, because the hooks run below may start builds of their own.
    const Components built = std::exchange(beingBuilt, {});
    // All flags are cleared before the first refresh, so a hook can already enable or disable any
    // other component of the same build.
    for (Component* component : built)
        if (component) component->isBeingBuilt = false;
    for (Component* component : built)
        if (component) Refresh(*component);
}

void Lifecycle::Adopt(Component& component, Object& owner) {
    component.owner = &owner;
    // Serials only grow, and the index takes a lower one to be older.
    component.serial = ++lastSerial;
    index.Add(component, component.serial);
    // Outside any other build this is the outermost one, so the creation hooks may run before
    // `Adopt` returns.
    Build([&] {
        component.isBeingBuilt = true;
        beingBuilt.emplace_back(component);
        component.OnAttach();
    });
}

void Lifecycle::Refresh(Component& component) {
    // A call in the middle of a build does nothing, since `Build` refreshes the component at its
    // end.
    if (component.isBeingBuilt || component.IsDestroyed()) return;

    if (!component.isCreated && component.owner->IsActive()) {
        // Set before the hook, so that a `SetEnabled` within `OnCreate` does not create it a
        // second time.
        component.isCreated = true;
        RunGuarded(component, "creation", [&] { component.OnCreate(); });
        if (component.IsDestroyed()) return;
    }

    const bool shouldLive = component.isEnabled && component.owner->IsActive();
    // Hooks run only on a change: enabling a component on an inactive object compares false with
    // false and stops here.
    if (shouldLive == std::exchange(component.isLive, shouldLive)) return;
    if (shouldLive) {
        if (!component.isStarted) toStart.emplace_back(component);
        RunGuarded(component, "enable", [&] { component.OnEnable(); });
    } else {
        RunGuarded(component, "disable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::RunStarts() {
    // By index, because a start hook may make more things that have to start.
    for (std::size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i];
        // A component enabled twice before its start is queued twice, and the exchange drops the
        // second entry. One that is not live now loses its entry, but is queued again when next
        // enabled.
        if (!component || !component->IsLive() || std::exchange(component->isStarted, true)) continue;

        // Joining the lists only here keeps updates from running before `OnStart`.
        for (Components* list : {&fixedUpdated, &updated, &lateUpdated}) list->emplace_back(component);
        RunGuarded(*component, "start", [&] { component->OnStart(); });
    }
    toStart.clear();
}

void Lifecycle::RunEach(Components& list, void (Component::*hook)(), bool Component::*isWanted, std::string_view name) {
    bool hasDropouts = false;
    for (Component* component : list) {
        if (component && component->IsLive()) RunGuarded(*component, name, [&] { (component->*hook)(); });
        // Read after the call, because the base version of a hook clears the flag. A component
        // that is merely off keeps its flag and its place.
        hasDropouts |= !component || !(component->*isWanted);
    }
    if (hasDropouts) std::erase_if(list, [&](const Component* c) { return !c || !(c->*isWanted); });
}

void Lifecycle::RunFixedUpdates() {
    RunEach(fixedUpdated, &Component::OnFixedUpdate, &Component::wantsFixedUpdate, "fixed update");
}

void Lifecycle::RunUpdates() {
    RunEach(updated, &Component::OnUpdate, &Component::wantsUpdate, "update");
}

void Lifecycle::RunLateUpdates() {
    RunEach(lateUpdated, &Component::OnLateUpdate, &Component::wantsLateUpdate, "late update");
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : FindAll<Component>())
        if (component->IsLive()) RunGuarded(*component, "app pause", [&] { component->OnAppPause(paused); });
}

void Lifecycle::NotifyQuit() {
    for (Component* component : FindAll<Component>())
        if (component->IsLive()) RunGuarded(*component, "app quit", [&] { component->OnAppQuit(); });
}

void Lifecycle::ScheduleDestruction(Object& object, Deadline when) {
    toDestroy.push_back({object, when});
}

void Lifecycle::ScheduleRemoval(Object& object) {
    toRemove.emplace_back(object);
}

void Lifecycle::RemoveDestroyed() {
    std::erase_if(toDestroy, [](const TimedDestruction& timed) {
        if (timed.object && timed.when.HasPassed()) timed.object->Destroy();
        return !IsAlive(timed.object);
    });

    // By index, because a destroy hook may destroy more.
    for (std::size_t i = 0; i < toRemove.size(); ++i)
        if (Object* object = toRemove[i]) Remove(*object);
    toRemove.clear();
}

void Lifecycle::Gather(const Object& object, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const auto& child : object.Children()) Gather(*child, found);
}

void Lifecycle::Remove(Object& object) {
    std::vector<Component*> components;
    Gather(object, components);
    for (Component* component : components) {
        // The flags are cleared before the hooks, so neither hook can run twice.
        if (std::exchange(component->isLive, false)) RunGuarded(*component, "disable", [&] { component->OnDisable(); });
        if (std::exchange(component->isCreated, false))
            RunGuarded(*component, "destruction", [&] { component->OnDestroy(); });
    }

    // A routine's locals may still point at its component, so they go first.
    Engine::Get().routines->DropStopped();

    // Gathered again, since the hooks may have changed the tree.
    components.clear();
    Gather(object, components);
    // The index needs the component's class and serial, so this must come before the object is
    // released.
    for (const Component* component : components) index.Remove(*component, component->serial);
    object.Release();
}

}  // namespace sizzlyn
