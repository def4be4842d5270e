#pragma once

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Toggle.h"

namespace sizzlyn::Kit {

/// Slides a switch's knob across and lights its track as its toggle goes on.
class ToggleSlide final : public Component {
public:
    ToggleSlide(Toggle& toggle, Object& knob, Object& lit) : toggle(toggle), knob(knob), lit(lit) {}

private:
    /// Per second: how quickly the knob closes in on its end.
    static constexpr float RATE = 24;

    void OnStart() override { shown = Wanted(); }

    void OnLateUpdate() override {
        shown = std::lerp(Wanted(), shown, std::exp(-RATE * Time::Delta(TimeBase::Real)));
        knob->anchors = Anchors::At(shown, 0.5f);
        lit->opacity = shown;
    }

    float Wanted() const { return toggle->IsOn() ? 1 : 0; }

    Ref<Toggle> toggle;
    Ref<Object> knob;
    Ref<Object> lit;
    float shown = 0;
};

}  // namespace sizzlyn::Kit
