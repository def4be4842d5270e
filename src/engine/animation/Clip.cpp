/*
 * Works out what a clip's tracks show at a given moment; an empty channel gives the neutral value,
 * 0 or 1.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace sizzlyn {
namespace {

// Finds the first key later than `time` and eases towards it: from 0 at 0 s to 10 at 2 s,
// linearly, 0.5 s gives 2.5. Outside the keys the nearest value holds. The two keys used never
// share a time, so the division is sound.
float Sample(const Track::Channel& keys, float time, float rest) {
    if (keys.empty()) return rest;

    const auto to = std::ranges::upper_bound(keys, time, {}, &Track::Key::time);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;
    return from->value + (to->value - from->value) * Eased(to->ease, (time - from->time) / (to->time - from->time));
}

}  // namespace

Pose Track::PoseAt(float time) const {
    return {.offset = {.position = {Sample(x, time, 0), Sample(y, time, 0)},
                       .scale = Vec2(Sample(scaleX, time, 1), Sample(scaleY, time, 1)) * Sample(scale, time, 1),
                       .rotation = Sample(rotation, time, 0)},
            .alpha = Sample(alpha, time, 1)};
}

const std::string* Track::SpriteAt(float time) const {
    const auto after = std::ranges::upper_bound(sprites, time, {}, &SpriteKey::time);
    return after == sprites.begin() ? nullptr : &(after - 1)->sprite;
}

const Track* Clip::TrackOf(std::string_view target) const {
    const auto found = std::ranges::find(tracks, target, &Track::target);
    return found == tracks.end() ? nullptr : &*found;
}

// For a 2-second clip, 5 seconds gives 1 when looping and 2 when not.
float Clip::MomentAt(float elapsed, bool looping) const {
    return looping && duration > 0 ? std::fmod(elapsed, duration) : std::min(elapsed, duration);
}

}  // namespace sizzlyn
