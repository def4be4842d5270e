/*
 * The routines here move a prop frame by frame, writing its x and y through Place. A prop may be
 * destroyed while a routine waits, so Glide and Fly test that it is alive before they touch it
 * again. ScatterAndFly is two Glides in a row.
 */
#include "play/effects/Flight.h"

#include "engine/Host.h"
#include "engine/tween/Ease.h"

namespace sizzlyn {
namespace {

void Place(Object& prop, Vec2 position) {
    prop.SetPosition({position, prop.Position().z});
}

Routine Glide(Ref<Object> prop, Vec2 target, float seconds, Ease ease, TimeBase timeBase) {
    if (!IsAlive(prop)) co_return;
    const Vec2 start = prop->Position();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        if (!IsAlive(prop)) co_return;
        elapsed += Time::Delta(timeBase);
        // Each frame is worked out from the fixed start, not from the last position, so rounding
        // errors don't build up.
        Place(*prop, Lerp(start, target, Eased(ease, elapsed / seconds)));
    }
}

}  // namespace

Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Routine Fly(Ref<Object> prop, Vec2 target, Flight flight) {
    const Vec2 start = prop->Position();
    // The height is a third of the sum of both heights, not their midpoint: heights of 0 and 3
    // give 1.
    const Vec2 control((start.x + target.x) / 2 + Rng().Range(-flight.sway, 0.0f), (start.y + target.y) / 3);

    // The curve parameter grows by twice the speed per second, so a speed of 1.25 takes at most
    // 0.4 seconds.
    for (float t = 0; IsAlive(prop); t += Time::Delta(flight.timeBase) * flight.speed * 2) {
        // A long frame can carry t past 1; this test comes before the curve is evaluated, so the
        // prop lands on the target instead of overshooting.
        if (t >= 1 || glm::distance(Vec2(prop->Position()), target) <= flight.arrivalRadius) {
            Place(*prop, target);
            co_return;
        }
        Place(*prop, CalculateQuadraticBezierPoint(t, start, control, target));
        co_await NextFrame();
    }
}

Routine ScatterAndFly(Ref<Object> prop, Vec2 target, Scatter scatter) {
    const Vec2 offset{Rng().Range(-scatter.spread, scatter.spread), Rng().Range(-scatter.spread, scatter.spread)};
    co_await Glide(prop, Vec2(prop->Position()) + offset, scatter.outSeconds, Ease::QuintOut, scatter.timeBase);
    co_await Glide(prop, target, scatter.inSeconds, Ease::QuadIn, scatter.timeBase);
}

}  // namespace sizzlyn
