#pragma once

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace sizzlyn {

/// How one bone or object moves during a clip.
struct Track {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  ///< Shapes the way to this key.
    };

    struct SpriteKey {
        float time = 0;
        std::string sprite;
    };

    using Channel = std::vector<Key>;

    std::string target;
    Channel x, y, rotation, scale, scaleX, scaleY, alpha;
    std::vector<SpriteKey> sprites;

    Pose PoseAt(float time) const;
    /// Nothing before the first sprite key.
    const std::string* SpriteAt(float time) const;
};

/// A named, keyframed movement.
struct Clip {
    std::string name;
    float duration = 0;
    bool loops = false;
    std::string next;  ///< The clip that an `Animator` goes on to.
    std::vector<Track> tracks;

    const Track* TrackOf(std::string_view target) const;
    /// The moment shown after playing for `elapsed` seconds.
    float MomentAt(float elapsed, bool looping) const;
};

}  // namespace sizzlyn
