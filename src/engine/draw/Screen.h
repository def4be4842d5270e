#pragma once

#include "platform/base/Math.h"

/// The window, and how the 1920 × 1080 canvas is fitted into it: all of it is seen, and more of one axis where the
/// window has another shape.
namespace sizzlyn::Screen {

inline constexpr float CANVAS_WIDTH = 1920;
inline constexpr float CANVAS_HEIGHT = 1080;

/// In window pixels.
Vec2 Size();
/// Width over height.
float Aspect();
/// Window pixels to a canvas pixel.
float Density();
/// What is seen of the world, in canvas pixels.
Vec2 VisibleSize();

/// Between a world position in units and window pixels from the top left.
Vec2 FromWorld(Vec2 position);
Vec2 ToWorld(Vec2 windowPoint);

}  // namespace sizzlyn::Screen
