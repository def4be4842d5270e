/*
 * Measures the window by the renderer's size, and converts points through the world's placement.
 */
#include "engine/draw/Screen.h"

#include "engine/Host.h"
#include "engine/draw/Placement.h"

namespace sizzlyn::Screen {

Vec2 Size() {
    // A window without size counts as one pixel, so `Aspect` never divides by zero.
    return glm::max(Vec2(Host().renderer->Size()), Vec2(1));
}

float Aspect() {
    return Size().x / Size().y;
}

float Density() {
    return std::min(Size().x / CANVAS_WIDTH, Size().y / CANVAS_HEIGHT);
}

Vec2 VisibleSize() {
    return Size() / Density();
}

Vec2 FromWorld(Vec2 position) {
    return Placement::OfWorld().toWindow.Apply(position);
}

Vec2 ToWorld(Vec2 windowPoint) {
    return Placement::OfWorld().toWindow.Unapply(windowPoint);
}

}  // namespace sizzlyn::Screen
