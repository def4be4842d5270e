/*
 * Sizes its object so that the window's pixels divided by the density give its canvas pixels.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/draw/Screen.h"

namespace sizzlyn {

void Canvas::OnAttach() {
    Owner().canvas = this;
    Fit();
}

float Canvas::Density() const {
    if (!match) return Screen::Density();
    const Vec2 ratio = Screen::Size() / Vec2(Screen::CANVAS_WIDTH, Screen::CANVAS_HEIGHT);
    // A weighted geometric mean: a window twice as wide as the canvas but equally high gives
    // 2^0.5, about 1.41, at a match of 0.5.
    return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

void Canvas::SetMatch(float widthOrHeight) {
    match = std::clamp(widthOrHeight, 0.0f, 1.0f);
    Fit();
}

void Canvas::Fit() {
    Owner().size = Screen::Size() / Density();
    Owner().scale = Vec2(kind == CanvasKind::Overlay ? 1 : Density() / Screen::Density() / PIXELS_PER_UNIT);
}

}  // namespace sizzlyn
