/*
 * Plays clips on a puppet and draws its bones in the order of the set. `Play` and `OnLateUpdate`
 * only move the playback times and the blend; `Draw` and `Bounds` derive poses from them through
 * `Resolve` and pictures through `PictureOf`. The set is held by reference and must outlive the
 * puppet.
 */
#include "engine/animation/Skeleton.h"

#include "engine/draw/Painter.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

constexpr float BLEND_SECONDS = 0.12f;

Pose Blended(const Pose& from, const Pose& to, float t) {
    return {{Lerp(from.offset.position, to.offset.position, t), Lerp(from.offset.scale, to.offset.scale, t),
             Lerp(from.offset.rotation, to.offset.rotation, t)},
            Lerp(from.alpha, to.alpha, t)};
}

}  // namespace

Skeleton::Skeleton(std::string_view file, std::string_view clip) : Skeleton(AnimationSet::Named(file), clip) {}

Skeleton::Skeleton(const AnimationSet& set, std::string_view clip) : set(set) {
    // `onStart` is emitted here before anyone can have connected to it.
    if (!clip.empty()) Play(clip, true);
}

void Skeleton::SetSkin(std::string_view name) {
    if (SkinNamed(name)) {
        skinName = name;
    } else if (set.skins.size() > 1) {
        Log::Error("The animation \"{}\" has no skin \"{}\"", set.name, name);
    }
}

void Skeleton::Play(std::string_view clip, bool loop, float speed) {
    const Clip* found = set.FindClip(clip);
    if (!found) return;

    // A paused puppet would never finish the blend.
    blend = current.clip && timeScale > 0 ? 0 : 1;
    // The outgoing playback is no longer advanced, so the blend leaves from a frozen pose. A
    // `Play` in the middle of a blend drops the older clip and starts from the newer one's own
    // pose.
    previous = std::exchange(current, {found, loop, speed});
    onStart.Emit(found->name);
}

std::string_view Skeleton::ClipName() const {
    return current.clip ? std::string_view(current.clip->name) : std::string_view();
}

void Skeleton::OnLateUpdate() {
    if (!current.clip) return;

    const float delta = Time::Delta(timeBase) * timeScale;
    // A frame of 0.03 seconds adds a quarter. This runs before the return below, so a blend still
    // finishes when a short clip has already ended.
    blend = std::min(blend + delta / BLEND_SECONDS, 1.0f);

    const Clip& clip = *current.clip;
    // A clip that does not loop completes only once its time has gone past the duration, not on
    // reaching it. Its time then stays there, and this test keeps `onComplete` from being emitted
    // again.
    if (!current.loops && current.elapsed > clip.duration) return;
    current.elapsed += delta * current.speed;
    if (current.elapsed <= clip.duration) return;

    // Keeps the overshoot, so that loops do not drift: 1.1 seconds into a 1-second clip becomes
    // 0.1.
    if (current.loops) current.elapsed = clip.duration > 0 ? current.Moment() : 0;
    onComplete.Emit(clip.name);
}

Pose Skeleton::Playback::PoseOf(const AnimationSet::Bone& bone) const {
    const Track* track = TrackOf(bone);
    return track ? track->PoseAt(Moment()) : Pose();
}

// Recurses to the root, so offsets and opacity accumulate: a half-opaque bone under a half-opaque
// parent shows at a quarter. The flip is applied above the root and so mirrors the whole puppet.
Pose Skeleton::Resolve(const AnimationSet::Bone& bone) const {
    const Pose above = bone.parent >= 0 ? Resolve(set.bones[bone.parent]) : Pose{{.scale = {isFlipped ? -1 : 1, 1}}};
    const Pose own = blend < 1 ? Blended(previous.PoseOf(bone), current.PoseOf(bone), blend) : current.PoseOf(bone);
    return {above.offset * own.AppliedTo(bone.rest), above.alpha * bone.alpha * own.alpha};
}

const AnimationSet::Skin* Skeleton::SkinNamed(std::string_view name) const {
    const auto skin = set.skins.find(name);
    return skin == set.skins.end() ? nullptr : &skin->second;
}

// The chosen skin is asked first and the default one second, so a skin need list only the sprites
// it changes. Sprites switch at once with the current clip; they take no part in the blend.
const AnimationSet::Picture* Skeleton::PictureOf(const AnimationSet::Bone& bone) const {
    const Track* track = current.TrackOf(bone);
    const std::string* keyed = track ? track->SpriteAt(current.Moment()) : nullptr;
    for (const AnimationSet::Skin* skin : {SkinNamed(skinName), SkinNamed(AnimationSet::DEFAULT_SKIN)}) {
        if (!skin) continue;
        if (const auto picture = skin->find(keyed ? *keyed : bone.sprite); picture != skin->end())
            return &picture->second;
    }
    return nullptr;
}

void Skeleton::Draw(const Painter& painter) {
    for (const AnimationSet::Bone& bone : set.bones) {
        const AnimationSet::Picture* picture = PictureOf(bone);
        if (const Art* art = picture ? Art::Find(picture->art) : nullptr) {
            const Pose pose = Resolve(bone);
            painter.Within(pose.offset, pose.alpha).DrawArt(*art, art->AroundPivot(), color * picture->tint);
        }
    }
}

// Goes through whole skins, not just the pictures showing now, because a sprite key can bring up
// any of them later.
void Skeleton::Prepare(const Painter& painter) {
    for (const AnimationSet::Skin* skin : {SkinNamed(skinName), SkinNamed(AnimationSet::DEFAULT_SKIN)}) {
        if (!skin) continue;
        for (const auto& [sprite, picture] : *skin)
            if (const Art* art = Art::Find(picture.art)) painter.DrawArt(*art, art->AroundPivot(), color);
    }
}

Rect Skeleton::Bounds() const {
    Rect bounds;
    for (const AnimationSet::Bone& bone : set.bones) {
        const AnimationSet::Picture* picture = PictureOf(bone);
        if (const Art* art = picture ? Art::Find(picture->art) : nullptr)
            bounds = bounds.Union(Resolve(bone).offset.Apply(art->AroundPivot()));
    }
    return bounds;
}

}  // namespace sizzlyn
