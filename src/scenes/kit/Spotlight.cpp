#include "scenes/kit/Spotlight.h"

#include <utility>

#include "engine/input/TapShield.h"
#include "engine/ui/HintHand.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/parts/Follower.h"
#include "scenes/kit/parts/Shade.h"
#include "scenes/kit/parts/TapFence.h"

namespace sizzlyn::Kit {
namespace {

constexpr Vec2 BUBBLE_SIZE{720, 220};
constexpr Vec2 HOLE_SIZE{240, 240};
/// How far the ring's glow reaches beyond the hole.
constexpr float RING_MARGIN = 14;

}  // namespace

Image& AddChef(Object& parent, const Place& place, std::string_view pose) {
    Image& chef = AddPicture(parent, "Chef", place, pose);
    Animate(chef.Owner(), Motion::BREATHE);
    return chef;
}

Object& AddHand(Object& parent, const Place& place) {
    Object& hand = AddGroup(parent, "Hand", place);
    hand.Add<HintHand>();
    // Drawn tilted rather than turned, which in software would be turned afresh in every frame.
    Object& glove = AddPicture(hand, "Glove", {}, "ui/hand_tilted").Owner();
    Animate(glove, Motion::TAP);
    return hand;
}

SpeechParts AddSpeech(Object& parent, std::string name, const Place& place, const SpeechOptions& options) {
    Object& bubble = AddPicture(parent, std::move(name), place.OrSized(BUBBLE_SIZE), "ui/bubble").Owner();
    Animate(bubble, Motion::POP_IN);
    if (options.chef.empty()) {
        AddPicture(bubble, "Tail", {Anchors::BOTTOM, 0, 9}, "ui/bubble_tail");
    } else {
        AddPicture(bubble, "Tail", {Anchors::LEFT, 3, 16}, "ui/bubble_tail_side");
        AddChef(bubble, {Anchors::LEFT, -160, -20, 290, 400}, options.chef);
    }
    return {bubble, AddText(bubble, "Text", Place::Inside(40, 18, 40, 32), options.text, BODY.Sized(40))};
}

SpotlightParts AddSpotlight(Object& parent, std::string name, const Place& hole, const SpotlightOptions& options) {
    Object& root = AddScreen(parent, std::move(name), CanvasKind::Camera);
    root.layer = Layer::POPUP;
    Animate(root, Motion::FADE_IN);

    SpotlightParts parts{.object = root, .hole = AddGroup(root, "Hole", hole.OrSized(HOLE_SIZE))};
    parts.hole->Add<Shade>(Palette::DIM, Shade::Hole::OwnRect);
    parts.hole->Add<TapFence>();
    if (options.target) parts.hole->Add<Follower>(*options.target);
    AddPicture(*parts.hole, "Ring", Place::Inside(-RING_MARGIN), "ui/spotlight_ring");

    if (options.hasHand) parts.hand = AddHand(*parts.hole, {16, -16});
    if (options.onTap.run) parts.button = AddTapCatcher(options.takesAnyTap ? root : *parts.hole, options.onTap);
    // A tutorial or a hint often comes up just where the player was tapping, on what it now points at.
    ShieldUntilSettled(root);
    return parts;
}

}  // namespace sizzlyn::Kit
