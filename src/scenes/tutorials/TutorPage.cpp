#include "scenes/tutorials/TutorPage.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Placement.h"
#include "engine/input/TapBlocker.h"
#include "engine/text/Localization.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/parts/Shade.h"

namespace sizzlyn {
namespace {

using namespace Kit;
using Kind = Remark::Kind;

constexpr Vec2 BUBBLE_SIZE{820, 250};
/// From the middle of the bubble to the edges of all that goes with it: the chef on the left, the prompt below.
constexpr Vec2 SPEECH_LOW{-720, -230}, SPEECH_HIGH{420, 190};
constexpr float WINDOW_MARGIN = 20, HOLE_GAP = 30, HAND_LENGTH = 110, HAND_ROOM = 170;
constexpr float HOLE_PADDING = 30;
/// The hole's sides are multiples of this, so that its ring is not rasterised anew while its subject pulses.
constexpr float HOLE_STEP = 20;

/// Keeps the hole on its area, and the speech out of its way.
class PageLayout final : public Component {
public:
    PageLayout(SpotArea area, const SpotlightParts& spotlight, Object& speech)
        : area(std::move(area)), hole(spotlight.hole), speech(speech), hand(spotlight.hand) {}

private:
    void OnLateUpdate() override {
        const Rect inWindow = area();
        if (inWindow.IsEmpty()) return;

        const Transform toWindow = Placement::Of(Owner()).toWindow;
        const Vec2 centre = toWindow.Unapply(inWindow.Centre());
        const Vec2 size = glm::abs(toWindow.Unapply(inWindow.Centre() + inWindow.size) - centre);
        hole->localPosition = Vec3(centre, 0);
        hole->size = glm::round((size + HOLE_PADDING) / HOLE_STEP) * HOLE_STEP;
        speech->localPosition = Vec3(SpeechPosition(centre, hole->size / 2.0f), 0);
        if (hand) hand->rotation = HandRotation(centre);
    }

    /// The hand comes from below on the right, unless the window ends there.
    float HandRotation(Vec2 centre) const {
        const Vec2 edge = SizeOf(Owner()) / 2.0f - HAND_ROOM;
        if (centre.x > edge.x) return centre.y < -edge.y ? 180 : -75;
        return centre.y < -edge.y ? 75 : 0;
    }

    /// Above what is in the lower half of the window, and below what is in the upper.
    Vec2 SpeechPosition(Vec2 centre, Vec2 reach) const {
        const float above = centre.y + reach.y + HOLE_GAP - SPEECH_LOW.y;
        const float below = centre.y - reach.y - (hand ? HAND_LENGTH : HOLE_GAP) - SPEECH_HIGH.y;
        const Vec2 wanted(centre.x - (SPEECH_LOW.x + SPEECH_HIGH.x) / 2, centre.y < 0 ? above : below);
        const Vec2 edge = SizeOf(Owner()) / 2.0f - WINDOW_MARGIN;
        return glm::clamp(wanted, -edge - SPEECH_LOW, edge - SPEECH_HIGH);
    }

    SpotArea area;
    Ref<Object> hole, speech, hand;
};

std::string_view PoseFor(Kind kind) {
    switch (kind) {
        case Kind::Greeting: return Chef::WAVE;
        case Kind::Praise: return Chef::CHEER;
        case Kind::Regret: return Chef::SAD;
        default: return Chef::POINT;
    }
}

Words WordsOf(const Remark& remark) {
    if (remark.text.empty()) return Plain("");
    if (remark.subject.empty()) return Words(remark.text);
    return Worded([text = std::string(remark.text), subject = remark.subject] { return Tr(text, Tr(subject)); });
}

/// With nothing to point at, the chef has the stage to herself.
Object& AddAddress(Object& page, const Remark& remark) {
    AddChef(page, {-500, -30, 520, 720}, PoseFor(remark.kind));
    Object& bubble = AddPicture(page, "Speech", {240, 90, 920, 320}, "ui/bubble").Owner();
    AddPicture(bubble, "Tail", {Anchors::LEFT, 3, 16}, "ui/bubble_tail_side");
    AddText(bubble, "Text", Place::Inside(50, 24, 50, 38), WordsOf(remark), BODY.Sized(48));
    Animate(bubble, Motion::POP_IN);
    return bubble;
}

}  // namespace

Object& AddTutorPage(Object& parent, const Remark& remark, Action onTap) {
    const bool isTask = remark.kind == Kind::Task && remark.area;
    const SpotlightParts spotlight =
        AddSpotlight(parent, "Page", {}, {.hasHand = isTask, .onTap = std::move(onTap), .takesAnyTap = !isTask});
    Object& page = *spotlight.object;

    Ref<Object> speech;
    if (remark.area) {
        speech = AddSpeech(page, "Speech", {Vec2(0), BUBBLE_SIZE}, {WordsOf(remark), PoseFor(remark.kind)}).object;
        page.Add<PageLayout>(remark.area, spotlight, *speech);
    } else {
        spotlight.hole->SetActive(false);
        page.Add<Shade>(Palette::DIM, Shade::Hole::None);
        speech = AddAddress(page, remark);
    }

    if (!isTask) {
        Label& prompt = AddText(*speech, "Prompt", {Anchors::BOTTOM, 0, -40, 700, 56}, "common_tap_to_continue",
                                OUTLINED.Sized(34));
        Animate(prompt.Owner(), Motion::BOB);
    }
    return page;
}

void PrepareTutorPages(Object& parent) {
    PrepareArtOf(parent, [](Object& sample) { AddTutorPage(sample, {.area = [] { return Rect(); }}, {}); });
}

Object& AddTutorScreen(Object& parent, std::string name) {
    Object& screen = AddScreen(parent, std::move(name), CanvasKind::Camera);
    screen.layer = Layer::POPUP;
    return screen;
}

void AddTapShield(Object& screen, int layer) {
    Object& shield = AddGroup(screen, "Shield", Anchors::FILL);
    shield.layer = layer;
    shield.Add<TapBlocker>();
}

void Furnish(Tutor& tutor) {
    tutor.pagePrefab = AddTutorPage;
    tutor.popUpClip = Sounds::POPUP;
}

}  // namespace sizzlyn
