#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ScrollMotion.h"

namespace sizzlyn {

/// Turns sideways drags on its object, or on buttons below it, into a position among a row of items, and snaps to the
/// nearest when let go. It moves nothing itself: its listeners place the items.
class Carousel : public PointerTarget {
public:
    int itemCount = 0;
    /// Whether the first item follows the last.
    bool loop = false;
    /// How far a drag goes for one item, in canvas pixels.
    float itemPitch = 600;

    /// Counted in items: 1.5 is halfway between the second and the third.
    Signal<float> onPositionChanged;
    /// The item that it has set off for.
    Signal<int> onSelectionChanged;

    float ScrollPosition() const;
    void ScrollTo(int index, float seconds, Ease ease);
    void JumpTo(int index);

private:
    void OnStart() override { SetPosition(position); }
    void OnLateUpdate() override;
    bool TakesDrag(const Pointer&) const override { return itemCount > 0 && !isDragged; }
    void OnDragBegin(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override;
    bool OnWheel(float notches) override;

    void SetPosition(float newPosition);
    /// Announces an item, and answers its position: in a loop, the nearest of them.
    float Select(int index);
    void SnapTo(float place);
    void StopScrolling();

    float position = 0;  ///< In a loop it runs on past the ends.
    int selection = 0;
    float wheelNotches = 0;
    bool isDragged = false;
    ScrollMotion motion;
    Ref<Tween> scroll;
};

}  // namespace sizzlyn
