#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "platform/base/Color.h"

namespace sizzlyn {

/// One file of assets/animations: clips and, for a puppet, its bones and skins. docs/art.md has the format.
struct AnimationSet {
    struct Bone {
        std::string name;
        int parent = -1;
        Transform rest;
        float alpha = 1;
        std::string sprite;
    };

    struct Picture {
        std::string art;
        Color tint;
    };

    using Skin = std::map<std::string, Picture, std::less<>>;

    static constexpr std::string_view DEFAULT_SKIN = "default";

    std::string name;
    std::vector<Bone> bones;  ///< Back to front.
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Clip, std::less<>> clips;

    /// Looks up "customer" and the like. A file that is missing or malformed is logged as an error, and is an empty
    /// set.
    static const AnimationSet& Named(std::string_view name);
    /// Throws when the text is malformed.
    static AnimationSet Parse(std::string_view name, std::string_view json);

    /// A name that is no clip is logged as an error.
    const Clip* FindClip(std::string_view clipName) const;
};

}  // namespace sizzlyn
