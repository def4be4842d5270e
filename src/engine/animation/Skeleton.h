#pragma once

#include <string>
#include <string_view>

#include "engine/animation/AnimationSet.h"
#include "engine/core/Signal.h"
#include "engine/draw/Graphic.h"

namespace sizzlyn {

/// A cut-out puppet: bones that carry pictures, dressed by a skin and moved by clips. Playing only keeps time; the pose
/// is worked out when it is drawn, so a puppet that nobody sees costs next to nothing.
class Skeleton final : public Graphic {
public:
    /// `file` is a name in assets/animations. `clip`, if any, starts looping.
    explicit Skeleton(std::string_view file, std::string_view clip = {});
    explicit Skeleton(const AnimationSet& set, std::string_view clip = {});

    /// 0 pauses the puppet.
    float timeScale = 1;
    TimeBase timeBase = TimeBase::Game;
    bool isFlipped = false;

    Signal<const std::string&> onStart;
    /// The clip has reached its end; a looping one does so once a cycle.
    Signal<const std::string&> onComplete;

    /// A name that is no skin is logged as an error, unless the puppet has only the default one.
    void SetSkin(std::string_view name);
    std::string_view SkinName() const { return skinName; }

    /// Starts a clip from its beginning, blending briefly out of the one before.
    void Play(std::string_view clip, bool loop, float speed = 1);
    /// Empty when nothing has been played.
    std::string_view ClipName() const;

    void Draw(const Painter& painter) override;
    void Prepare(const Painter& painter) override;
    Rect Bounds() const override;

private:
    struct Playback {
        const Clip* clip = nullptr;
        bool loops = false;
        float speed = 1;
        float elapsed = 0;

        const Track* TrackOf(const AnimationSet::Bone& bone) const { return clip ? clip->TrackOf(bone.name) : nullptr; }
        float Moment() const { return clip->MomentAt(elapsed, loops); }
        Pose PoseOf(const AnimationSet::Bone& bone) const;
    };

    void OnLateUpdate() override;

    /// Where a bone is now, and how opaque, relative to the object.
    Pose Resolve(const AnimationSet::Bone& bone) const;
    const AnimationSet::Picture* PictureOf(const AnimationSet::Bone& bone) const;
    const AnimationSet::Skin* SkinNamed(std::string_view name) const;

    const AnimationSet& set;
    std::string skinName{AnimationSet::DEFAULT_SKIN};
    Playback current;
    Playback previous;
    float blend = 1;  ///< How far the pose has gone from `previous` to `current`.
};

}  // namespace sizzlyn
