#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "tools/dev/drive/Arguments.h"
#include "tools/driver/Driver.h"

/// The commands of `sizzlyn-dev drive`. Each adds what it has to say to the answer, and throws when it cannot be
/// carried out.
namespace sizzlyn::Verbs {

using Answer = nlohmann::ordered_json;
using Verb = void(Driver& game, Arguments& arguments, Answer& answer);

Verb Advance, Tap, Press, Drag, Back, Type, Shot, Clock, Offline, Keyring, Pause, Resume, Restart, Quit;
Verb Level, Tutorial;
Verb Look, State;
Verb Demo;
Verb Autoplay;

struct Entry {
    std::string_view name;
    Verb* run;
};

// clang-format off
inline constexpr Entry ALL[] = {
    {"advance", Advance},
    {"autoplay", Autoplay},
    {"back", Back},
    {"clock", Clock},
    {"demo", Demo},
    {"drag", Drag},
    {"keyring", Keyring},
    {"level", Level},
    {"offline", Offline},
    {"pause", Pause},
    {"press", Press},
    {"quit", Quit},
    {"restart", Restart},
    {"resume", Resume},
    {"shot", Shot},
    {"state", State},
    {"tap", Tap},
    {"tutorial", Tutorial},
    {"type", Type},
    {"view", Look},
};
// clang-format on

}  // namespace sizzlyn::Verbs
