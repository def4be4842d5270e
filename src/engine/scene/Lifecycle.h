#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentIndex.h"

namespace sizzlyn {

/// Calls the components' hooks at the right moments, from creation to destruction. The engine's own.
class Lifecycle {
public:
    /// Runs `build`, and only then the creation hooks of what it made. Builds may nest; the outermost one counts.
    void Build(const std::function<void()>& build);
    void Adopt(Component& component, Object& owner);
    /// Runs whichever of the creation, enable and disable hooks the component's flags now call for.
    void Refresh(Component& component);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void ScheduleDestruction(Object& object, Deadline when);
    void ScheduleRemoval(Object& object);
    /// Runs the last hooks of destroyed objects, and frees them.
    void RemoveDestroyed();

    ComponentIndex index;

private:
    using Components = std::vector<Ref<Component>>;

    struct TimedDestruction {
        Ref<Object> object;
        Deadline when;
    };

    static void RunEach(Components& list, void (Component::*hook)(), bool Component::*isWanted, std::string_view name);
    static void Gather(const Object& object, std::vector<Component*>& found);
    void Remove(Object& object);

    int buildDepth = 0;
    std::uint64_t lastSerial = 0;
    Components beingBuilt, toStart, fixedUpdated, updated, lateUpdated;
    std::vector<TimedDestruction> toDestroy;
    std::vector<Ref<Object>> toRemove;
};

}  // namespace sizzlyn
