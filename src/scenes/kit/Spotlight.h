#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/ui/Button.h"
#include "scenes/kit/Basics.h"

/// What tutorials are made of: a spotlight, a tapping hand and the chef's speech bubble.
namespace sizzlyn::Kit {

/// The chef's poses, each 520 × 720.
namespace Chef {
inline constexpr std::string_view WAVE = "mascot/wave";
inline constexpr std::string_view POINT = "mascot/point";
inline constexpr std::string_view CHEER = "mascot/cheer";
inline constexpr std::string_view SAD = "mascot/sad";
inline constexpr std::string_view SERVE = "mascot/serve";
}  // namespace Chef

/// The chef, breathing.
Image& AddChef(Object& parent, const Place& place, std::string_view pose = Chef::WAVE);

/// A hand that keeps tapping the place, and is seen only while that would work a control (`HintHand`).
Object& AddHand(Object& parent, const Place& place = {});

struct SpeechOptions {
    Words text;
    /// She stands left of the bubble and takes 290 pixels there. Without her the bubble's tail points down.
    std::string_view chef = Chef::POINT;
};

struct SpeechParts {
    Ref<Object> object;
    Ref<Label> label;
};

/// The place is the bubble's, naturally 720 × 220.
SpeechParts AddSpeech(Object& parent, std::string name, const Place& place, const SpeechOptions& options);

struct SpotlightOptions {
    /// The hole stays on this object, in the world or on any canvas, instead of at its place.
    Ref<Object> target;
    bool hasHand = true;
    /// Without it, a tap in the hole goes through to what is shown there.
    Action onTap;
    /// Runs `onTap` for a tap anywhere, not only in the hole.
    bool takesAnyTap = false;
};

struct SpotlightParts {
    Ref<Object> object;
    /// Code may move it; the hand and the button go along.
    Ref<Object> hole;
    Ref<Object> hand;
    Ref<Button> button;
};

/// Dims and blocks all of the window but a hole, naturally 240 × 240. Off a canvas it makes a camera canvas, so that
/// the hole can be moved to world positions. Add a speech bubble to its `object`. It takes no tap, in the hole or
/// elsewhere, until it and what is added to it have come into view.
SpotlightParts AddSpotlight(Object& parent, std::string name, const Place& hole, const SpotlightOptions& options = {});

}  // namespace sizzlyn::Kit
