/*
 * Maps progress from 0 to 1 onto easing curves, held in one table that serves both evaluation by
 * enum value and lookup by name. Curves are written in their accelerating form; Out and InOut
 * derive the others by mirroring.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sizzlyn {
namespace {

using Curve = float (*)(float);

constexpr float PI = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

// Dips to about -0.1 near t = 0.42 before rising to 1; mirrored by Out, it overshoots to about
// 1.1.
float Back(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
    return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// Four arcs of a ball, each twice as long and four times as high as the one before; the last is cut at its top.
float Bounce(float t) {
    const float x = t * 11;
    float start = 0, halfWidth = 0.5f;
    while (halfWidth < 4 && x > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromTop = x - start - halfWidth;
    return (halfWidth * halfWidth - fromTop * fromTop) / 16;
}

template <Curve In>
float Out(float t) {
    return 1 - In(1 - t);
}

// Both halves reach 0.5 in the middle, so they join without a jump.
template <Curve In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

/// In the order of `Ease`.
constexpr std::array<NamedCurve, 18> CURVES{{
    {"Linear", Power<1>},
    {"Step", [](float) { return 0.0f; }},
    {"SineIn", Sine},
    {"SineOut", Out<Sine>},
    {"SineInOut", InOut<Sine>},
    {"QuadIn", Power<2>},
    {"QuadOut", Out<Power<2>>},
    {"QuadInOut", InOut<Power<2>>},
    {"CubicIn", Power<3>},
    {"CubicOut", Out<Power<3>>},
    {"CubicInOut", InOut<Power<3>>},
    {"QuintIn", Power<5>},
    {"QuintOut", Out<Power<5>>},
    {"QuintInOut", InOut<Power<5>>},
    {"BackIn", Back},
    {"BackOut", Out<Back>},
    {"ElasticOut", Out<Elastic>},
    {"BounceOut", Out<Bounce>},
}};

}  // namespace

// The ends are exact whatever the curve: Step relies on this to reach 1 at all, and Elastic is
// only close to 0 at its start.
float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return CURVES.at(static_cast<std::size_t>(ease)).curve(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (std::size_t i = 0; i < CURVES.size(); ++i)
        if (CURVES[i].name == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace sizzlyn
