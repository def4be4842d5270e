/*
 * Maps the pointer's place along a track to a value, and lets handle and fill follow it smoothly.
 * A press or a drag goes through `Follow` to `SetValue`, which announces the change at once, while
 * `OnLateUpdate` moves only what is shown.
 */
#include "engine/widgets/Slider.h"

#include <cmath>
#include <utility>

#include "engine/draw/Placement.h"
#include "engine/ui/Button.h"

namespace sizzlyn {
namespace {

/// Per second: how quickly the handle closes in on the value.
constexpr float HANDLE_RATE = 30;

}  // namespace

void Slider::SetValue(float newValue) {
    const float old = Value();
    // Rounded before it is clamped, so rounding cannot push the value out of the range.
    value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    if (value != old) onValueChanged.Emit(value);
}

Rect Slider::LocalArea() const {
    const Rect rect = Owner().LocalRect();
    return Rect::Around(rect.Centre(), glm::max(rect.size, Button::SMALLEST_SIDE * Owner().PixelSize()));
}

std::string Slider::ActionName() const {
    return onValueChanged.Name().empty() ? "Slider::SetValue" : onValueChanged.Name();
}

void Slider::OnLateUpdate() {
    const float share = maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
    // The share of the old place that is kept. Zero in the first frame after enabling puts the
    // handle straight on the value.
    const float lag = std::exchange(hasJustAppeared, false) ? 0 : std::exp(-HANDLE_RATE * Time::Delta(TimeBase::Real));
    shownShare = std::lerp(share, shownShare, lag);
    if (handle) handle->anchors.min.x = handle->anchors.max.x = shownShare;
    if (fill) fill->fillAmount = shownShare;
}

// With a track from 100 to 500, a pointer at 200 gives a quarter of the range.
void Slider::Follow(const Pointer& pointer) {
    const Rect track = WindowRectOf(handle ? *handle->Parent() : Owner());
    if (!interactable || track.size.x <= 0) return;
    SetValue(Lerp(minValue, maxValue, (pointer.position.x - track.min.x) / track.size.x));
}

}  // namespace sizzlyn
