#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

/// How rewards fly to their counters, in a level and in the menus. Positions are world positions; a prop keeps its z.
namespace sizzlyn {

Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

/// A swoop along a curve. The default lengths are units: on an overlay canvas, give pixels.
struct Flight {
    /// At 1 it takes half a second.
    float speed = 1;
    /// It has arrived once it is this near.
    float arrivalRadius = 0.3f;
    /// The curve is pulled to the left by up to this much.
    float sway = 6;
    TimeBase timeBase = TimeBase::Game;
};

/// Ends with the prop at the target, at any frame rate, or early if the prop is destroyed.
Routine Fly(Ref<Object> prop, Vec2 target, Flight flight);

/// A burst outwards, and then a straight run to the counter.
struct Scatter {
    /// How far it may get on each axis.
    float spread = 1;
    float outSeconds = 0.75f;
    float inSeconds = 0.45f;
    TimeBase timeBase = TimeBase::Game;
};

Routine ScatterAndFly(Ref<Object> prop, Vec2 target, Scatter scatter);

}  // namespace sizzlyn
