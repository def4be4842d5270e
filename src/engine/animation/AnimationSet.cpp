/*
 * Turns animation files into `AnimationSet` values and keeps them for the life of the process.
 * `Named` is the way in for players: it reads the text, has `Parse` build the set through the
 * `Read...` helpers, and stores the result. The helpers report bad data by throwing, so a set is
 * either complete or not stored at all, and `Named` turns a failure into a logged error and an
 * empty set.
 */
#include "engine/animation/AnimationSet.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {

using Json = nlohmann::json;

template <class T>
T Required(std::optional<T> value, std::string_view kind, std::string_view text) {
    if (!value) throw std::runtime_error(fmt::format("\"{}\" is no {}", text, kind));
    return *value;
}

// A key is an array of time, value and, optionally, an easing name: `[0.5, 10]` reaches 10 at half
// a second, linearly. Order matters because sampling does a binary search by time; two keys may
// share a time.
Track::Channel ReadChannel(const Json& keys) {
    Track::Channel channel;
    for (const Json& key : keys) {
        const std::string ease = key.size() > 2 ? key[2].get<std::string>() : "Linear";
        channel.push_back({key.at(0), key.at(1), Required(EaseNamed(ease), "easing", ease)});
    }
    if (!std::ranges::is_sorted(channel, {}, &Track::Key::time)) throw std::runtime_error("keys are out of order");
    return channel;
}

Track ReadTrack(const std::string& target, const Json& channels) {
    // Maps each channel's name in the file to the member that holds it, so a new numeric channel
    // needs an entry here as well as a field in `Track`.
    static const std::map<std::string, Track::Channel Track::*> CHANNELS{
        {"x", &Track::x},         {"y", &Track::y},           {"rotation", &Track::rotation},
        {"scale", &Track::scale}, {"scaleX", &Track::scaleX}, {"scaleY", &Track::scaleY},
        {"alpha", &Track::alpha}};

    Track track{.target = target};
    for (const auto& [name, keys] : channels.items()) {
        if (name == "sprite") {
            for (const Json& key : keys) track.sprites.push_back({key.at(0), key.at(1)});
        } else if (CHANNELS.contains(name)) {
            track.*CHANNELS.at(name) = ReadChannel(keys);
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is no channel", name));
        }
    }
    return track;
}

Clip ReadClip(const std::string& name, const Json& json) {
    Clip clip{name, json.at("duration"), json.value("loop", false), json.value("next", "")};
    // Kept in a named variable because `items()` only refers to its object: called on the
    // temporary from `value`, it would dangle during the loop.
    const Json tracks = json.value("tracks", Json::object());
    for (const auto& [target, channels] : tracks.items()) clip.tracks.push_back(ReadTrack(target, channels));
    return clip;
}

std::vector<AnimationSet::Bone> ReadBones(const Json& list) {
    // Searches the file's list, not the bones built so far, because the list is in drawing order
    // and a parent may come after its child. If two bones share a name, the first is found.
    const auto indexOf = [&](const std::string& name) -> std::optional<int> {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].at("name") == name) return static_cast<int>(i);
        return std::nullopt;
    };

    std::vector<AnimationSet::Bone> bones;
    for (const Json& bone : list) {
        const std::string parent = bone.value("parent", "");
        bones.push_back({.name = bone.at("name"),
                         .parent = parent.empty() ? -1 : Required(indexOf(parent), "bone", parent),
                         .rest = {.position = {bone.value("x", 0.0f), bone.value("y", 0.0f)},
                                  .scale = {bone.value("scaleX", 1.0f), bone.value("scaleY", 1.0f)},
                                  .rotation = bone.value("rotation", 0.0f)},
                         .alpha = bone.value("alpha", 1.0f),
                         .sprite = bone.value("sprite", "")});
    }

    // Walking up from a bone must reach a root, or `Skeleton::Resolve` would recurse without end.
    // Among 3 bones an honest walk takes at most 2 steps, so a count above 3 proves a cycle; a
    // bone that names itself as parent is caught the same way.
    for (const AnimationSet::Bone& bone : bones) {
        std::size_t depth = 0;
        for (int above = bone.parent; above >= 0; above = bones[above].parent)
            if (++depth > bones.size()) throw std::runtime_error("a bone is its own ancestor");
    }
    return bones;
}

// A bare string is the art's name and leaves the tint at the default of `Color`. An object must
// have `art`, and gets "#ffffff" if it gives no tint.
AnimationSet::Picture ReadPicture(const Json& json) {
    if (json.is_string()) return {json};
    const std::string tint = json.value("tint", "#ffffff");
    return {json.at("art"), Required(Color::Parse(tint), "colour", tint)};
}

}  // namespace

AnimationSet AnimationSet::Parse(std::string_view name, std::string_view json) {
    const Json file = Json::parse(json);
    AnimationSet set{std::string(name), ReadBones(file.value("bones", Json::array()))};

    const Json skins = file.value("skins", Json::object());
    for (const auto& [skinName, pictures] : skins.items()) {
        Skin& skin = set.skins[skinName];
        for (const auto& [sprite, picture] : pictures.items()) skin[sprite] = ReadPicture(picture);
    }
    for (const auto& [clipName, clip] : file.at("clips").items()) set.clips[clipName] = ReadClip(clipName, clip);
    return set;
}

// Callers may hold on to the reference: a `std::map` does not move its entries when others are
// added, and nothing is removed. A failure is not remembered, so the next call for that name reads
// the file and logs the error again.
const AnimationSet& AnimationSet::Named(std::string_view name) {
    // Assets never change while the process runs, so every engine shares what has been read.
    static std::map<std::string, AnimationSet, std::less<>> known;
    static const AnimationSet EMPTY;

    if (const auto entry = known.find(name); entry != known.end()) return entry->second;
    try {
        const std::string path = fmt::format("animations/{}.json", name);
        return known.emplace(name, Parse(name, Required(Assets::Read(path), "file", path))).first->second;
    } catch (const std::exception& failure) {
        Log::Error("The animation \"{}\" cannot be read: {}", name, failure.what());
        return EMPTY;
    }
}

const Clip* AnimationSet::FindClip(std::string_view clipName) const {
    if (const auto clip = clips.find(clipName); clip != clips.end()) return &clip->second;
    Log::Error("The animation \"{}\" has no clip \"{}\"", name, clipName);
    return nullptr;
}

}  // namespace sizzlyn
