#pragma once

#include <optional>

#include "engine/input/PointerTarget.h"
#include "engine/widgets/ScrollMotion.h"
#include "engine/widgets/ValueSignal.h"

namespace sizzlyn {

/// On a canvas, shows part of a larger child through its object's rectangle. The player drags it, flings it or turns
/// the wheel, also while the game is frozen. The scroll offset is `content->localPosition`, which code may set freely.
class ScrollView : public PointerTarget {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    /// Made with the view: fastened to the top or left edge and stretched across, so its position is zero at the start
    /// and it only needs a length, given by hand or by a `Layout`. Other anchors and pivots work too.
    Ref<Object> content;
    /// The normalised position, in each frame in which the content has moved.
    ValueSignal<Vec2> onValueChanged;

    /// Along x, 0 at the left end and 1 at the right; along y, 0 at the bottom and 1 at the top; beyond those while
    /// stretched.
    Vec2 NormalisedPosition() const;
    /// Along the view's axis, held to 0..1.
    void SetNormalisedPosition(float position);
    bool IsDragged() const { return isDragged; }

private:
    void OnAttach() override;
    void OnDisable() override { motion.Stop(); }
    void OnLateUpdate() override;
    void OnPress(const Pointer&) override { motion.Stop(); }
    bool TakesDrag(const Pointer& pointer) const override;
    void OnDragBegin(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { isDragged = false; }
    bool OnWheel(float notches) override;

    int Index() const { return axis == Axis::Horizontal ? 0 : 1; }
    float& Offset() const { return content->localPosition[Index()]; }
    ScrollMotion::Range Limits() const;

    Axis axis;
    ScrollMotion motion;
    bool isDragged = false;
    float ownOffset = 0;  ///< Where the view itself last left the content.
    std::optional<float> announcedOffset;
};

}  // namespace sizzlyn
