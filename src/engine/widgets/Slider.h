#pragma once

#include "engine/draw/Image.h"
#include "engine/input/PointerTarget.h"
#include "engine/widgets/ValueSignal.h"

namespace sizzlyn {

/// A value chosen by pressing or dragging along its object's rectangle, from left to right.
class Slider : public PointerTarget {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Travels from the left edge of its parent to the right, and the pointer is measured against that parent.
    Ref<Object> handle;
    /// Filled up to the handle.
    Ref<Image> fill;
    /// For every change, by the player or by `SetValue`.
    ValueSignal<float> onValueChanged;

    float Value() const { return std::clamp(value, minValue, maxValue); }
    void SetValue(float newValue);

    Rect LocalArea() const override;
    std::string ActionName() const override;
    bool IsInteractable() const override { return interactable; }

private:
    void OnEnable() override { hasJustAppeared = true; }
    void OnLateUpdate() override;
    void OnPress(const Pointer& pointer) override { Follow(pointer); }
    bool TakesDrag(const Pointer&) const override { return interactable; }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    void Follow(const Pointer& pointer);

    float value = 0;
    float shownShare = 0;
    bool hasJustAppeared = true;
};

}  // namespace sizzlyn
