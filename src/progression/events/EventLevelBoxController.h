#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace sizzlyn {

class EventLevelSelectorController;
class Label;
class Skeleton;

/// The key box at the end of an event's list. It opens once all its levels are won, and until then shows what it holds.
class EventLevelBoxController final : public Component {
public:
    Ref<Skeleton> boxSkeleton;
    Ref<Label> keyCountText;
    /// Shown while the box can be opened.
    Ref<Object> shine;
    Template<> openBoxEffectPrefab;

    void OnClickBox();

private:
    void OnStart() override;
    Routine DelayOpenBox();

    Ref<EventLevelSelectorController> levelSelector;
    bool isFull = false;
    bool hasClickOpenBox = false;
};

}  // namespace sizzlyn
