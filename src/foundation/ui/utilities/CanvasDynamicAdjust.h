#pragma once

#include "engine/draw/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace sizzlyn {

/// Makes the canvas on its object scale by the window's width at 4:3, by its height at 19:9, and by a blend between.
class CanvasDynamicAdjust final : public Component {
public:
    static constexpr float MatchFor(float aspect) { return (aspect - NARROW) / (WIDE - NARROW); }

private:
    static constexpr float NARROW = 4.0f / 3;
    static constexpr float WIDE = 19.0f / 9;

    void OnStart() override {
        if (auto* canvas = Owner().Get<Canvas>()) canvas->SetMatch(MatchFor(Screen::Aspect()));
    }
};

}  // namespace sizzlyn
