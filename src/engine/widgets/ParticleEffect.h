#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace sizzlyn {

/// What a `Particles` emits. Lengths are canvas pixels with y up, angles degrees anticlockwise from +x.
struct ParticleEffect {
    static constexpr float FOREVER = std::numeric_limits<float>::infinity();

    /// Each particle draws its own value from these.
    struct Range {
        float min = 0, max = 0;
    };

    /// Each particle takes one picture, and one tint if there are any.
    std::vector<std::string> art;
    std::vector<Color> colors;

    int burst = 0;             ///< At the start.
    float rate = 0;            ///< A second,
    float duration = FOREVER;  ///< for this long.
    Vec2 area{0};              ///< The box around the origin in which they appear.
    Range lifetime{1, 1};

    Range direction{0, 360};
    Range speed{0, 0};
    Vec2 gravity{0};
    float drag = 0;  ///< Per second: how quickly the air slows them.
    Range rotation{0, 0};
    Range spin{0, 0};    ///< Degrees a second.
    Range tumble{0, 0};  ///< Degrees a second of turning over, as paper does.

    Range size{40, 40};  ///< Of the picture's longer side.
    float startScale = 1;
    float endScale = 1;
    /// The shares of its life over which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.3f;

    TimeBase timeBase = TimeBase::Game;
};

}  // namespace sizzlyn
