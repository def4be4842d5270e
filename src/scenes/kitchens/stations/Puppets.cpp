/*
 * Turns a shared puppet into the one that a particular machine asks for, and puts it on an object
 * together with its driver. The shared bones are copied into a new animation set, with the clips
 * renamed to the machine's own names and a skin for each upgrade level. A component on the same
 * object owns that set, and the skeleton is made from it afterwards.
 */
#include "scenes/kitchens/stations/Puppets.h"

#include <string>

#include "foundation/data/content/UpgradeData.h"

namespace sizzlyn {
namespace {

/// Longer than any cook.
constexpr float REPEATED_SECONDS = 30;

/// Keeps a dressed puppet for as long as its skeleton is in the scene.
struct Wardrobe final : Component {
    AnimationSet set;
};

// Appends the clip to itself until it lasts at least `REPEATED_SECONDS`. A clip of 4 seconds gets
// copies at 4, 8 and so on up to 28 and ends at 32; a key at 1 recurs at 5, 9, 13. The duration
// must be above zero, or the loop never ends. Keys are read from `once`, as the copy grows
// meanwhile.
Clip Repeated(const Clip& once) {
    Clip clip = once;
    for (; clip.duration < REPEATED_SECONDS; clip.duration += once.duration) {
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            for (const auto channel : {&Track::x, &Track::y, &Track::rotation, &Track::scale, &Track::scaleX,
                                       &Track::scaleY, &Track::alpha}) {
                for (const Track::Key& key : once.tracks[i].*channel)
                    (clip.tracks[i].*channel).push_back({clip.duration + key.time, key.value, key.ease});
            }
        }
    }
    return clip;
}

AnimationSet Dressed(const Costume& costume) {
    const AnimationSet& puppet = AnimationSet::Named(costume.puppet);
    AnimationSet set{puppet.name, puppet.bones, puppet.skins};
    for (const ClipAlias& alias : costume.clips) {
        // An alias for a clip that the puppet lacks throws here, while the scene is being built.
        const Clip& clip = puppet.clips.at(std::string(alias.clip));
        Clip& named = set.clips[std::string(alias.name)] = alias.isRepeated ? Repeated(clip) : clip;
        named.name = alias.name;
    }
    // Each level gets an entry, if only an empty one, so that asking for a level's skin by number
    // finds it.
    for (int number = 1; number <= MAX_UPGRADE_LEVEL; ++number)
        set.skins[std::to_string(number)] = costume.skin ? costume.skin(number) : AnimationSet::Skin();
    return set;
}

}  // namespace

MachineAnimationController& AddPuppet(Object& object, const Costume& costume) {
    // The set must be in its component before the skeleton is made from it; a local one would be
    // gone after the return.
    const AnimationSet& set = object.Add<Wardrobe>().set = Dressed(costume);
    auto& driver = object.Add<MachineAnimationController>();
    // The costume needs at least one clip, since the first is what plays from the start.
    driver.skeletonAnimation = object.Add<Skeleton>(set, costume.clips.front().name);
    driver.SetLevelSkin(1);
    return driver;
}

MachineAnimationController& AddAnimatedLid(Object& object, const Costume& costume) {
    const AnimationSet& set = object.Add<Wardrobe>().set = Dressed(costume);
    auto& driver = object.Add<MecanimAnimationController>();
    // The skeleton goes on a child, while the animator, which has the first clip, stays on the
    // object itself.
    driver.skeletonMecanim = object.AddChild("lid").Add<Skeleton>(set);
    driver.animator = object.Add<Animator>(set, costume.clips.front().name);
    driver.SetLevelSkin(1);
    return driver;
}

}  // namespace sizzlyn
