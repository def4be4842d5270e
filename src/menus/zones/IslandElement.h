#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace sizzlyn {

/// What the islands of the carousel share.
struct Context {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

/// One zone, as an island on the carousel.
class IslandElement final : public Component {
public:
    /// Canvas pixels from one end of the carousel to the other.
    static constexpr float TRACK_LENGTH = 3300;

    /// What is greyed while the zone is locked, and bounces.
    Ref<Object> picture;
    /// Holds a label.
    Ref<Object> keyCount;
    int unlockKeyThreshold = 0;
    int Index = -1;

    void SetupContext(std::shared_ptr<const Context> shared) { context = std::move(shared); }
    /// From 0 at the left end of the carousel to 1 at the right.
    void UpdatePosition(float position);
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    void SetVisible(bool isVisible) { Owner().SetActive(isVisible); }
    void OnClick();

private:
    void OnCreate() override;
    Routine Bounce();

    std::shared_ptr<const Context> context;
    RoutineHandle bounce;
    bool isLocked = false;
};

}  // namespace sizzlyn
