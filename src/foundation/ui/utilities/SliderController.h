#pragma once

#include <array>
#include <string_view>

#include "engine/draw/Image.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

/// Dresses the two-position `Slider` on its object as off or on.
class SliderController final : public Component {
public:
    Ref<Image> handle;
    Ref<Image> backgroundSlider;

    // Each for off, then for on.
    std::array<std::string_view, 2> handleSprites;
    std::array<std::string_view, 2> bgSliderSprites;
    std::array<Ref<Object>, 2> statusTexts;

    void SetSlideValue(int value);
    void OnValueChanged(float value);
};

}  // namespace sizzlyn
