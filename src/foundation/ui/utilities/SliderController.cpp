/*
 * Turns a slider's value into an off or on look, by using one index into paired pictures.
 */
#include "foundation/ui/utilities/SliderController.h"

#include "engine/widgets/Slider.h"

namespace sizzlyn {

void SliderController::SetSlideValue(int value) {
    const Ref<Slider> slider = Owner().Get<Slider>();
    slider->SetValue(static_cast<float>(value));
}

void SliderController::OnValueChanged(float value) {
    // Halfway counts as on: 0.5 picks index 1, 0.49 index 0.
    const bool isOn = value >= 0.5f;
    handle->SetArt(handleSprites[isOn]);
    backgroundSlider->SetArt(bgSliderSprites[isOn]);
    statusTexts[0]->SetActive(!isOn);
    statusTexts[1]->SetActive(isOn);
}

}  // namespace sizzlyn
