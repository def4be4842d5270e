/*
 * Builds the pages of a tutorial and keeps the chef from covering what they are about.
 * AddTutorPage lays out a spotlight and the chef's speech and adds a GuidePlacement, whose late
 * update moves the hole onto its area and then, when needed, searches a grid of positions for a
 * new stand. Placement works in the page's own units with the middle of the window at zero,
 * whereas the areas and the Guide and KeptClear queries are in window pixels.
 */
#include "scenes/tutorials/TutorPage.h"

#include <algorithm>
#include <optional>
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
constexpr float HOLE_PADDING = 30;
/// The hole's sides are multiples of this, so that its ring is not rasterised anew while its subject pulses.
constexpr float HOLE_STEP = 20;
constexpr float HAND_ROOM = 170;

// Converts two opposite corners, which gives the right rectangle as long as the page is not
// rotated.
Rect Unapplied(const Transform& toWindow, const Rect& windowRect) {
    return Rect::Between(toWindow.Unapply(windowRect.min), toWindow.Unapply(windowRect.Max()));
}

}  // namespace

GuidePlacement::GuidePlacement(SpotArea area, InSight keptInSight, const SpotlightParts& spotlight, Object& speech)
    : area(std::move(area)),
      keptInSight(std::move(keptInSight)),
      figure(BESIDE_HOLE),
      hole(spotlight.hole),
      speech(speech),
      hand(spotlight.hand) {}

// Takes the speech's current position as home, so the speech has to be laid out first. The hole
// and the hand stay empty, and the other methods tell the two kinds of page apart by the hole.
GuidePlacement::GuidePlacement(InSight keptInSight, Object& speech)
    : keptInSight(std::move(keptInSight)), figure(ON_STAGE), speech(speech), home(speech.localPosition) {}

std::vector<Rect> GuidePlacement::KeptClear() const {
    std::vector<Rect> rects = keptInSight.Rects();
    if (hole) rects.push_back(WindowRectOf(*hole));
    return rects;
}

// Looks the children up by name on each call, as the prompt is added after this component and a
// task page has none. A renamed child would silently drop out.
std::vector<Rect> GuidePlacement::Guide() const {
    std::vector<Rect> rects;
    for (const Object* part : {speech.Get(), speech->FindChild("Chef"), speech->FindChild("Prompt")})
        if (part) rects.push_back(WindowRectOf(*part));
    return rects;
}

// The overlap must exceed the tolerance on both axes: 200 by 0.5 pixels does not count. This uses
// the rectangles as drawn, whereas Covered works with the fixed Figure.
bool GuidePlacement::HidesWhatItIsAbout() const {
    constexpr float TOLERANCE = 1;
    const std::vector<Rect> clear = KeptClear();
    return std::ranges::any_of(Guide(), [&clear](const Rect& part) {
        return std::ranges::any_of(clear, [&part](const Rect& rect) {
            return glm::all(glm::greaterThan(part.Intersection(rect).size, Vec2(TOLERANCE)));
        });
    });
}

void GuidePlacement::OnLateUpdate() {
    const Transform toWindow = Placement::Of(Owner()).toWindow;
    // What she must not cover, with a gap; around the hole there is room for the hand.
    std::vector<Rect> clear;
    Vec2 near = home;
    if (hole) {
        const Rect inWindow = area();
        // While the area is empty, the hole and the chef stay as they are.
        if (inWindow.IsEmpty()) return;

        const Rect spot = Unapplied(toWindow, inWindow);
        hole->localPosition = Vec3(spot.Centre(), 0);
        // A side of 105 gives 135 / 20 = 6.75, rounded to 7 steps, so 140; at 114 it is 7.2 and
        // still 140.
        hole->size = glm::round((spot.size + HOLE_PADDING) / HOLE_STEP) * HOLE_STEP;
        if (hand) hand->rotation = HandRotation(spot.Centre());
        near = spot.Centre();
        // A hole 140 wide claims 360 with a hand and 200 without.
        clear.push_back(Rect::Around(spot.Centre(), Vec2(hole->size) + 2 * (hand ? HAND_LENGTH : GAP)));
    }
    for (const Rect& rect : keptInSight.Rects()) clear.push_back(Unapplied(toWindow, rect).Grown(GAP));

    // She is placed again only when the window changes or something comes under her, such as a guest who arrives.
    const Vec2 window = SizeOf(Owner());
    // placedIn starts at zero, so the first update in a window of any size places her. While no
    // stand is free of overlap, the search is repeated on each update.
    if (window != placedIn || Covered(stand, clear) > 0) {
        stand = StandFor(near, clear, window);
        placedIn = window;
    }
    speech->localPosition = Vec3(stand.middle, 0);
    speech->scale = Vec2(stand.scale);
}

float GuidePlacement::HandRotation(Vec2 centre) const {
    // For a window of 1920 by 1080 the edge is (790, 370): a spot at (800, 0) turns the hand by
    // -75, one at (0, -400) by 75, and one in the corner at (800, -400) by 180.
    const Vec2 edge = SizeOf(Owner()) / 2.0f - HAND_ROOM;
    if (centre.x > edge.x) return centre.y < -edge.y ? 180 : -75;
    return centre.y < -edge.y ? 75 : 0;
}

std::array<Rect, 2> GuidePlacement::Footprint(const Stand& stand) const {
    const auto at = [&stand](const Rect& room) {
        return Rect{stand.middle + room.min * stand.scale, room.size * stand.scale};
    };
    return {at(figure.chef), at(figure.bubble)};
}

// Where rectangles in clear overlap, the shared area counts twice, so the sum serves to rank
// stands; zero still means that nothing is covered.
float GuidePlacement::Covered(const Stand& stand, std::span<const Rect> clear) const {
    float covered = 0;
    for (const Rect& part : Footprint(stand)) {
        for (const Rect& rect : clear) {
            const Vec2 overlap = part.Intersection(rect).size;
            covered += overlap.x * overlap.y;
        }
    }
    return covered;
}

std::array<Vec2, 2> GuidePlacement::Range(float scale, Vec2 window) const {
    // A margin from every edge, but the chef may stand on the bottom one.
    const Rect whole = figure.chef.Union(figure.bubble);
    const Vec2 lowest(whole.min.x, std::min(figure.bubble.min.y, figure.chef.min.y + FEET));
    // BESIDE_HOLE at full size in a 1920 by 1080 window gives (-220, -320) to (525, 335). At the
    // lowest middle the chef's room ends at -545, 5 past the window's edge.
    return {-window / 2.0f + WINDOW_MARGIN - lowest * scale, window / 2.0f - WINDOW_MARGIN - whole.Max() * scale};
}

GuidePlacement::Stand GuidePlacement::StandFor(Vec2 near, std::span<const Rect> clear, Vec2 window) const {
    if (!hole) {
        const Stand given{home};
        const auto [low, high] = Range(given.scale, window);
        const bool isInWindow = glm::all(glm::lessThanEqual(low, home)) && glm::all(glm::lessThanEqual(home, high));
        if (isInWindow && Covered(given, clear) == 0) return given;
    }
    return BestStand(near, clear, window);
}

GuidePlacement::Stand GuidePlacement::BestStand(Vec2 near, std::span<const Rect> clear, Vec2 window) const {
    std::optional<Stand> best;
    float bestCovered = 0, bestDistance = 0;
    for (const float scale : SCALES) {
        // Every place at which all of her is in the window, on a grid.
        const auto [low, high] = Range(scale, window);
        // A range of (745, 655) gives 18 by 16 steps, so 19 by 17 places with both ends included.
        // Clamping at zero leaves one place on an axis whose range is negative or shorter than
        // GRID.
        const glm::ivec2 steps = glm::max(glm::ivec2(glm::floor((high - low) / GRID)), 0);
        // Where she is too large for the window, in its middle.
        const auto along = [&](int axis, int step) {
            return steps[axis] == 0 ? (low[axis] + high[axis]) / 2
                                    : low[axis] + (high[axis] - low[axis]) * step / steps[axis];
        };
        for (int row = 0; row <= steps.y; ++row) {
            for (int column = 0; column <= steps.x; ++column) {
                const Vec2 middle(along(0, column), along(1, row));
                const Stand candidate{middle, scale};
                const float covered = Covered(candidate, clear);
                const float distance = glm::distance(middle, near);
                // The best carries over from the larger scale, so a smaller one replaces it by
                // covering less, or by covering the same from nearer.
                if (!best || covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
                    best = candidate;
                    bestCovered = covered;
                    bestDistance = distance;
                }
            }
        }
        // A smaller chef only where a full-sized one would hide something.
        if (bestCovered == 0) break;
    }
    return *best;
}

namespace {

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
    // The subject is a key too, translated when the lambda runs. The text is copied because the
    // lambda can outlive the remark.
    return Worded([text = std::string(remark.text), subject = remark.subject] { return Tr(text, Tr(subject)); });
}

/// With nothing to point at, the chef has the stage to herself. She goes along with her bubble, which her page moves
/// away from whatever it keeps in sight.
Object& AddAddress(Object& page, const Remark& remark) {
    Object& bubble = AddPicture(page, "Speech", {240, 90, 920, 320}, "ui/bubble").Owner();
    AddChef(bubble, {-740, -120, 520, 720}, PoseFor(remark.kind));
    AddPicture(bubble, "Tail", {Anchors::LEFT, 3, 16}, "ui/bubble_tail_side");
    AddText(bubble, "Text", Place::Inside(50, 24, 50, 38), WordsOf(remark), BODY.Sized(48));
    Animate(bubble, Motion::POP_IN);
    return bubble;
}

}  // namespace

Object& AddTutorPage(Object& parent, const Remark& remark, Action onTap) {
    // A task without an area has nothing for the hand to point at, so it is treated like other
    // remarks: it takes any tap and gets the prompt.
    const bool isTask = remark.kind == Kind::Task && remark.area;
    const SpotlightParts spotlight =
        AddSpotlight(parent, "Page", {}, {.hasHand = isTask, .onTap = std::move(onTap), .takesAnyTap = !isTask});
    Object& page = *spotlight.object;

    Ref<Object> speech;
    if (remark.area) {
        speech = AddSpeech(page, "Speech", {Vec2(0), BUBBLE_SIZE}, {WordsOf(remark), PoseFor(remark.kind)}).object;
        page.Add<GuidePlacement>(remark.area, remark.keepsInSight, spotlight, *speech);
    } else {
        // The spotlight stays for its tap handling, but with its hole off the dimming comes from a
        // plain shade.
        spotlight.hole->SetActive(false);
        page.Add<Shade>(Palette::DIM, Shade::Hole::None);
        speech = AddAddress(page, remark);
        page.Add<GuidePlacement>(remark.keepsInSight, *speech);
    }

    if (!isTask) {
        Label& prompt = AddText(*speech, "Prompt", {Anchors::BOTTOM, 0, -40, 700, 56}, "common_tap_to_continue",
                                OUTLINED.Sized(34));
        Animate(prompt.Owner(), Motion::BOB);
    }
    return page;
}

void PrepareTutorPages(Object& parent) {
    // The sample has an area, though an empty one, so it takes the branch with the hole and the
    // speech bubble.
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
