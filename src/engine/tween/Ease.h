#pragma once

#include <optional>
#include <string_view>

namespace sizzlyn {

/// How a value gets from its start to its end. `In` starts gently, `Out` ends gently.
enum class Ease {
    Linear,
    Step,  ///< Holds the start until the end.
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
};

/// The progress at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace sizzlyn
