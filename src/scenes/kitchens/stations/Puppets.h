#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationSet.h"
#include "kitchen/machine/MachineAnimationController.h"

namespace sizzlyn {

/// The shared puppets, and the clips that each has.
namespace Puppet {

/// Food with steam, sparkle and smoke: "empty", "cooking", "ready", "burned".
inline constexpr std::string_view COOKER = "kitchen/cooker";
/// A machine that hums: "rest", "working".
inline constexpr std::string_view BODY = "kitchen/body";
/// "shut" and "open"; or, for a glass door, "glowing" and "dark".
inline constexpr std::string_view LID = "kitchen/lid";

}  // namespace Puppet

/// The name under which a machine asks for one of a shared puppet's clips.
struct ClipAlias {
    std::string_view name, clip;
    /// For a movement that the machine plays only once, but that should go on until the next.
    bool isRepeated = false;
};

/// A shared puppet as one machine needs it.
struct Costume {
    std::string_view puppet;
    /// It starts with the first.
    std::vector<ClipAlias> clips;
    /// The pictures of the skins "1" to "3". May be empty.
    std::function<AnimationSet::Skin(int number)> skin;
};

/// Puts the puppet and its driver on an object.
MachineAnimationController& AddPuppet(Object& object, const Costume& costume);
/// The same for a lid that only moves or fades as a whole, which an `Animator` can do.
MachineAnimationController& AddAnimatedLid(Object& object, const Costume& costume);

}  // namespace sizzlyn
