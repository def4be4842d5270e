#include "tools/dev/gallery/Inspection.h"

#include <algorithm>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Host.h"
#include "engine/draw/Art.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/input/TapBlocker.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/HintHand.h"
#include "engine/widgets/Label.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/kit/Style.h"
#include "scenes/kit/parts/Shade.h"
#include "scenes/tutorials/TutorPage.h"
#include "tools/driver/Parallel.h"

namespace sizzlyn {
namespace {

constexpr Size2i USUAL_SIZE{1920, 1080};
/// From 4:3 to the ultrawide monitors, which are a little wider than 21:9.
constexpr Size2i SIZES[] = {USUAL_SIZE, {1024, 768}, {2520, 1080}, {2560, 1080}, {3440, 1440}};
/// In window pixels.
constexpr float TOLERANCE = 1;
/// How far two things may touch before one counts as lying under the other, in window pixels.
constexpr float OVERLAP = 3;
/// Kept between the plate of a button and its neighbour, in canvas pixels.
constexpr float NEIGHBOURS_GAP = 6;

/// What is wrong, and in which languages or sizes.
using Faults = std::map<std::string, std::set<std::string>>;
/// What the labels say, by their paths.
using Texts = std::map<std::string, std::multiset<std::string>>;

/// What scrolls may lie across the edge, and what is wholly outside has been put away.
bool IsCutByWindow(const Object& object, const Rect& rect) {
    const Placement placement = Placement::Of(object);
    const Rect seen = rect.Intersection({Vec2(0), Screen::Size()});
    if (placement.clip || placement.opacity <= 0 || seen.IsEmpty()) return false;
    return glm::any(glm::greaterThan(rect.size - seen.size, Vec2(TOLERANCE)));
}

Rect Window() {
    return {Vec2(0), Screen::Size()};
}

/// Whether the object is the ancestor or lies below it.
bool IsWithin(const Object& object, const Object& ancestor) {
    for (const Object* at = &object; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

bool IsRelated(const Object& a, const Object& b) {
    return IsWithin(a, b) || IsWithin(b, a);
}

/// What a picture shows of itself, or nothing.
Rect ShownRect(const Image& image) {
    const Placement placement = Placement::Of(image.Owner());
    if (placement.opacity <= 0 || image.color.a <= 0) return {};
    const Rect rect = image.WindowBounds();
    return placement.clip ? rect.Intersection(*placement.clip) : rect;
}

/// Art that reaches past both edges of the window along an axis, as a backdrop or a counter does.
struct Bleed {
    Ref<Image> image;
    glm::bvec2 axes;
};

glm::bvec2 AxesBledAcross(const Rect& rect, float margin) {
    return glm::lessThan(rect.min, Vec2(-margin)) && glm::greaterThan(rect.Max(), Screen::Size() + margin);
}

/// Whether the picture is solid at both of its edges across the axis. One that fades out there, as rays and glows do,
/// shows no bare strip where it stops short of the window's edge.
bool IsSolidAcross(const Image& image, int axis) {
    constexpr int SAMPLE = 32;
    constexpr std::uint8_t SEEN = 32;
    const Art* art = Art::Find(image.ArtName());
    const std::optional<Bitmap> bitmap = art ? art->Rasterise({SAMPLE, SAMPLE}, 1) : std::nullopt;
    if (!bitmap) return false;
    return std::ranges::all_of(std::array{0, SAMPLE - 1}, [&](int edge) {
        for (int along = 0; along < SAMPLE; ++along) {
            const int x = axis == 0 ? edge : along, y = axis == 0 ? along : edge;
            if (bitmap->pixels[static_cast<std::size_t>(y * SAMPLE + x)].a >= SEEN) return true;
        }
        return false;
    });
}

/// Whether two things overlap by more than `OVERLAP` beyond their corners. The art is round, so two rectangles that
/// meet only at their corners rarely show one thing over the other.
bool Overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    if (!glm::all(glm::greaterThan(both.size, Vec2(OVERLAP)))) return false;
    const auto isInside = [](const Rect& rect, Vec2 point) {
        const Vec2 fromMiddle = (point - rect.Centre()) / (rect.size / 2.0f);
        return glm::dot(fromMiddle, fromMiddle) <= 1;
    };
    constexpr int STEPS = 8;
    for (int i = 0; i <= STEPS; ++i) {
        for (int j = 0; j <= STEPS; ++j) {
            const Vec2 point = both.min + both.size * Vec2(i, j) / static_cast<float>(STEPS);
            if (isInside(a, point) && isInside(b, point)) return true;
        }
    }
    return false;
}

/// What text stands on: a picture that bears nothing but text, such as a name plate, a badge or a sticker, and holds
/// the box that the text is laid out in. A text with no box of its own, such as a number on an icon, has none.
const Image* PlateOf(const Label& label) {
    const Object* holder = label.Owner().Parent();
    const Image* plate = holder ? holder->Get<Image>() : nullptr;
    const Rect box = WindowRectOf(label.Owner());
    if (!plate || ShownRect(*plate).IsEmpty() || box.IsEmpty()) return nullptr;
    const bool isBare = std::ranges::all_of(
        holder->Children(), [](const std::unique_ptr<Object>& child) { return child->Get<Label>() != nullptr; });
    return isBare && plate->WindowBounds().Contains(box.Grown(-TOLERANCE)) ? plate : nullptr;
}

/// A text's plate, or the text itself where it has none: what the player reads, in window pixels.
Rect WordsRect(const Label& label) {
    const Image* plate = PlateOf(label);
    return plate ? plate->WindowBounds() : label.WindowBounds();
}

/// Whether the label shows something to read.
bool IsReadable(const Label& label) {
    const Placement placement = Placement::Of(label.Owner());
    return label.color.a > 0 && placement.opacity > 0 && !label.PlainText().empty() &&
           !ShownRectsOf(label.Owner()).empty();
}

/// Whether a text lies on the paint of its plate, clear of its rim by a quarter of the text's size at either end. Only
/// the middle of the lines is looked at, for a plate may well be rounded.
class PlateFit {
public:
    bool Holds(const Label& label, const Image& plate) {
        const std::optional<Bitmap>& paint = PaintOf(plate);
        if (!paint) return true;
        const Transform toWindow = Painter(Placement::Of(label.Owner()), Painter::Mode::Prepare).ToWindow();
        const Transform fromWindow = Painter(Placement::Of(plate.Owner()), Painter::Mode::Prepare).ToWindow();
        const Rect text = label.Bounds(), area = plate.Bounds();
        const float margin = label.CurrentLayout().size * RIM;
        constexpr int STEPS = 24;
        for (int i = 0; i <= STEPS; ++i) {
            const Vec2 point{std::lerp(text.min.x - margin, text.Max().x + margin, static_cast<float>(i) / STEPS),
                             text.Centre().y};
            if (!IsPainted(*paint, (fromWindow.Unapply(toWindow.Apply(point)) - area.min) / area.size)) return false;
        }
        return true;
    }

private:
    static constexpr float RIM = 0.25f;
    static constexpr float LONGEST = 256;
    static constexpr std::uint8_t PAINTED = 128;

    static bool IsPainted(const Bitmap& paint, Vec2 on) {
        if (on.x < 0 || on.y < 0 || on.x > 1 || on.y > 1) return false;
        // The plate's space has y up, the bitmap's rows go down.
        const int x = std::min(static_cast<int>(on.x * paint.size.x), paint.size.x - 1);
        const int y = std::min(static_cast<int>((1 - on.y) * paint.size.y), paint.size.y - 1);
        return paint.pixels[static_cast<std::size_t>(y * paint.size.x + x)].a >= PAINTED;
    }

    const std::optional<Bitmap>& PaintOf(const Image& plate) {
        const Art* art = Art::Find(plate.ArtName());
        const Vec2 size = plate.Bounds().size;
        const float scale = std::min(1.0f, LONGEST / std::max(size.x, size.y));
        const Size2i pixels(glm::max(glm::round(size * scale), Vec2(1)));
        const auto key = std::tuple(art, pixels.x, pixels.y);
        const auto known = paints.find(key);
        if (known != paints.end()) return known->second;
        return paints[key] = art ? art->Rasterise(pixels, scale) : std::nullopt;
    }

    std::map<std::tuple<const Art*, int, int>, std::optional<Bitmap>> paints;
};

/// Three letters in a row; a shorter text, such as a language's code, may well be the same in every language.
const std::regex WORD("[A-Za-z]{3}");

/// The frontmost shade of the layer or above, unless there is none.
std::vector<Placed<Graphic>>::const_iterator FrontShade(const std::vector<Placed<Graphic>>& graphics,
                                                        int layer = Kit::Layer::POPUP) {
    const auto shade = std::ranges::find_if(graphics.rbegin(), graphics.rend(), [layer](const Placed<Graphic>& placed) {
        return dynamic_cast<const Kit::Shade*>(placed.component) && placed.placement.opacity > 0 &&
               placed.placement.layer >= layer;
    });
    return shade == graphics.rend() ? graphics.end() : std::prev(shade.base());
}

/// Notes the fault at the window's present size, and answers all the cases in which it is seen.
std::set<std::string>& ReportAtThisSize(Faults& faults, const std::string& fault) {
    std::set<std::string>& cases = faults[fault];
    cases.insert(fmt::format("{}x{}", Screen::Size().x, Screen::Size().y));
    return cases;
}

/// What lies in front of the frontmost popup's dim must be that popup's own: nothing behind it may show through it or
/// take a tap, and a popup opened over another without a dim of its own shows up as drawn over the one below.
void CheckFrontPopup(Faults& faults) {
    // What sits below the popups' layer on purpose, such as a restaurant's detail panel, leaves what is above it in
    // view.
    const auto graphics = InDrawOrder<Graphic>();
    const auto shade = FrontShade(graphics);
    if (shade == graphics.end()) return;

    // A shade may be deepened by another within it.
    const Object* dim = &shade->component->Owner();
    while (dim->Parent() && dim->Parent()->Get<Kit::Shade>()) dim = dim->Parent();
    const Object& popup = *dim->Parent();
    const auto report = [&](const Object& object, std::string_view fault) {
        ReportAtThisSize(faults, fmt::format("{} {} {}", object.Path(), fault, popup.Path()));
    };

    // Effects, the loading screen and ads stand above the popups on purpose.
    for (auto front = std::next(shade); front != graphics.end(); ++front)
        if (front->placement.opacity > 0 && front->placement.layer < Kit::Layer::EFFECT &&
            !IsWithin(front->component->Owner(), popup))
            report(front->component->Owner(), "is drawn over the popup");

    // Only what comes after the shade's own blocker could take a tap.
    const auto targets = InDrawOrder<PointerTarget>();
    const auto blocker = std::ranges::find_if(
        targets, [dim](const Placed<PointerTarget>& placed) { return &placed.component->Owner() == dim; });
    if (blocker == targets.end()) return;
    for (auto front = std::next(blocker); front != targets.end(); ++front)
        if (!dynamic_cast<const TapBlocker*>(front->component) && !IsWithin(front->component->Owner(), popup))
            report(front->component->Owner(), "takes taps over the popup");
}

/// A hint hand is seen only where a tap would work a control: one left behind by what it pointed at, or drawn under
/// something else, shows the player a tap that does nothing.
void CheckHands(Faults& faults) {
    for (const Image* image : FindAll<Image>()) {
        if (!image->ArtName().starts_with("ui/hand") || ShownRect(*image).IsEmpty()) continue;
        // The picture's own point is its fingertip.
        if (HintHand::LiveControlAt(Placement::Of(image->Owner()).toWindow.Apply(Vec2(0)))) continue;
        ReportAtThisSize(faults, fmt::format("{} points at no live control", image->Owner().Path()));
    }
}

/// A control of one layer that is seen over a live control of another takes the taps meant for it, as a menu of the
/// top bar does that drops down over a panel which leaves the bar uncovered.
void CheckLayers(Faults& faults) {
    const auto targets = InDrawOrder<PointerTarget>();
    for (auto below = targets.begin(); below != targets.end(); ++below) {
        if (!dynamic_cast<const Button*>(below->component) || !below->component->IsInteractable()) continue;
        const Rect area = below->component->WindowArea();
        if (!Window().Contains(area) || !InputRouter::Reaches(*below, area.Centre())) continue;

        // What covers its middle, front first, if all of it is controls and nothing merely swallows the tap.
        const Object& owner = below->component->Owner();
        const PointerTarget* front = nullptr;
        bool isLive = true;
        for (auto above = std::next(below); above != targets.end() && isLive; ++above) {
            if (!InputRouter::Reaches(*above, area.Centre()) || IsRelated(above->component->Owner(), owner)) continue;
            isLive = dynamic_cast<const Button*>(above->component) && above->component->IsInteractable();
            // One that is not seen, as a spotlight's catcher of the tap on what it lights, hides nothing.
            const bool isSeen = std::ranges::any_of(ShownRectsOf(above->component->Owner()),
                                                    [&area](const Rect& rect) { return Overlaps(rect, area); });
            if (isSeen && above->placement.layer != below->placement.layer) front = above->component;
        }
        if (isLive && front)
            ReportAtThisSize(faults, fmt::format("{} lies over {}, a live control of another layer",
                                                 front->Owner().Path(), owner.Path()));
    }
}

/// One gallery entry, staged in one language, whose window and language are then changed in place.
class Inspector {
public:
    Inspector(const GalleryEntry& entry, const DriverOptions& options, Faults& faults) : game(options), faults(faults) {
        entry.stage(game);
        for (Button* button : FindAll<Button>())
            if (IsReachable(*button) && !Placement::Of(button->Owner()).clip) reachable.emplace_back(button);
        for (Image* image : FindAll<Image>()) {
            glm::bvec2 axes = AxesBledAcross(ShownRect(*image), TOLERANCE);
            for (int axis = 0; axis < 2; ++axis) axes[axis] = axes[axis] && IsSolidAcross(*image, axis);
            if (glm::any(axes)) bleeds.push_back({image, axes});
        }
    }

    /// Art that bleeds past the window's edges at the usual size must do so in every shape, or the window shows bare
    /// strips beside it.
    void CheckBleeds() {
        for (const Bleed& bleed : bleeds) {
            if (!bleed.image || !bleed.image->IsLive()) continue;
            const Rect rect = ShownRect(*bleed.image);
            if (rect.IsEmpty()) continue;
            if (glm::any(bleed.axes && glm::not_(AxesBledAcross(rect, -TOLERANCE))))
                Report(bleed.image->Owner(), "stops short of the window's edge");
        }
    }

    /// What can be tapped and lies wholly in the window must not lie under another control. Something dragged to the
    /// window's edge, which is partly out of it, may.
    void CheckCovered() {
        std::vector<std::pair<Button*, std::vector<Rect>>> shown;
        // Unclipped, so that what a scroll view cuts at the window's edge counts as partly out of it.
        for (Button* button : FindAll<Button>()) shown.emplace_back(button, ShownRectsOf(button->Owner(), false));
        for (const auto& [below, parts] : shown) {
            if (!IsReachable(*below)) continue;
            Rect extent;
            for (const Rect& part : parts) extent = extent.Union(part);
            if (extent.IsEmpty() || !Window().Contains(extent)) continue;

            const Placement placement = Placement::Of(below->Owner());
            for (const auto& [above, cover] : shown) {
                if (IsRelated(below->Owner(), above->Owner()) || !placement.IsBehind(Placement::Of(above->Owner())))
                    continue;
                const bool isUnder = std::ranges::any_of(parts, [&cover](const Rect& part) {
                    return std::ranges::any_of(cover, [&part](const Rect& rect) { return Overlaps(part, rect); });
                });
                if (isUnder) Report(below->Owner(), fmt::format("lies under {}", above->Owner().Path()));
            }
        }
    }

    /// Switches through the languages, and keeps what each says at the usual size. Answers whether any words stayed
    /// as they were in all of them.
    bool CheckLanguages(std::map<const Language*, Texts>& byLanguage) {
        std::set<std::string> unchanged;
        for (const Label* label : FindAll<Label>())
            if (std::regex_search(label->PlainText(), WORD)) unchanged.insert(label->PlainText());

        for (const Language& language : LANGUAGES) {
            Localization::Get().SetLanguage(language);
            const std::set<std::string> shown = CheckLabels();
            CheckPlates();
            std::erase_if(unchanged, [&shown](const std::string& text) { return !shown.contains(text); });
            if (Screen::Size() == Vec2(USUAL_SIZE)) byLanguage[&language] = Shown();
        }
        return !unchanged.empty();
    }

    /// What the labels that may hold the game's own words say.
    static Texts Shown() {
        Texts texts;
        for (const Label* label : FindAll<Label>())
            if (!label->IsVerbatim()) texts[label->Owner().Path()].insert(label->PlainText());
        return texts;
    }

    /// Answers the texts that are shown.
    std::set<std::string> CheckLabels() {
        Localization& texts = Localization::Get();
        std::set<std::string> shown;
        for (const Label* label : FindAll<Label>()) {
            const std::string text = *shown.insert(label->PlainText()).first;
            const auto report = [&](std::string_view fault) {
                Report(label->Owner(), fmt::format("{}: \"{}\"", fault, text), texts.CurrentLanguage().isoCode);
            };
            if (label->Overflows()) report("overflows");
            if (IsCutByWindow(label->Owner(), label->WindowBounds())) report("is cut by the window");
            if (text.find('_') != std::string::npos && texts.HasKey(text)) report("is a raw key");
        }
        return shown;
    }

    void CheckControls() {
        for (const Ref<Button>& button : reachable) {
            if (!button || !button->IsLive()) continue;
            if (!IsReachable(*button)) Report(button->Owner(), "is out of reach");
            if (IsCutByWindow(button->Owner(), button->WindowArea())) Report(button->Owner(), "is cut by the window");
        }
    }

    /// A tutorial page's chef and her speech leave its spotlight and what it keeps in sight in view, and the order that
    /// it speaks of is on its board.
    void CheckGuides() {
        for (const Ref<GuidePlacement>& placement : FindAll<GuidePlacement>()) {
            if (placement->HidesWhatItIsAbout()) Report(placement->Owner(), "hides what it is about behind the guide");
            if (!placement->KeptInSight().IsOrderShown())
                Report(placement->Owner(), "speaks of an order that is not on the board yet");
        }
    }

    /// Each text that has a plate is written on it, clear of its rim, in every language.
    void CheckPlates() {
        for (const Label* label : FindAll<Label>()) {
            const Image* plate = PlateOf(*label);
            if (plate && IsReadable(*label) && !plateFit.Holds(*label, *plate))
                Report(label->Owner(), fmt::format("runs off its plate: \"{}\"", label->PlainText()),
                       Localization::Get().CurrentLanguage().isoCode);
        }
    }

    /// Two buttons side by side on the frontmost screen keep a clear gap between the plates, badges and stickers that
    /// each bears and all that the other shows.
    void CheckNeighbours() {
        const float gap = NEIGHBOURS_GAP * Screen::Density();
        const auto graphics = InDrawOrder<Graphic>();
        const auto shade = FrontShade(graphics);
        std::vector<std::pair<Button*, std::vector<Rect>>> shown;
        for (Button* button : FindAll<Button>()) {
            const Placement placement = Placement::Of(button->Owner());
            if (!placement.clip && (shade == graphics.end() || shade->placement.IsBehind(placement)))
                shown.emplace_back(button, ShownRectsOf(button->Owner()));
        }
        for (const auto& [button, parts] : shown) {
            const int layer = Placement::Of(button->Owner()).layer;
            for (const Label* label : FindAll<Label>()) {
                // The face of a button with words on it is no plate that it bears.
                const Image* plate = PlateOf(*label);
                if (!plate || &plate->Owner() == &button->Owner() || !IsWithin(label->Owner(), button->Owner()) ||
                    !IsReadable(*label))
                    continue;
                const Rect room = plate->WindowBounds().Grown(gap);
                for (const auto& [other, otherParts] : shown) {
                    if (IsRelated(button->Owner(), other->Owner()) || Placement::Of(other->Owner()).layer != layer)
                        continue;
                    const bool isCrowded = std::ranges::any_of(
                        otherParts, [&room](const Rect& part) { return !room.Intersection(part).IsEmpty(); });
                    if (isCrowded) Report(plate->Owner(), fmt::format("crowds {}", other->Owner().Path()));
                }
            }
        }
    }

    /// A name or a count is read whole or not at all: it lies under no control of a layer above it, whether or not the
    /// window's edge cuts it, and a view as wide as the window does not cut it at the window's edge.
    void CheckWords() {
        // What is shaded is not to be read.
        const auto graphics = InDrawOrder<Graphic>();
        const auto shade = FrontShade(graphics, std::numeric_limits<int>::min());
        // What stands above the popups, as effects and ads do, covers all on purpose.
        std::vector<std::pair<Button*, std::vector<Rect>>> controls;
        for (Button* button : FindAll<Button>())
            if (IsReachable(*button) && Placement::Of(button->Owner()).layer < Kit::Layer::EFFECT)
                controls.emplace_back(button, ShownRectsOf(button->Owner()));
        for (const Label* label : FindAll<Label>()) {
            const Placement placement = Placement::Of(label->Owner());
            if (!IsReadable(*label) || (shade != graphics.end() && placement.IsBehind(shade->placement))) continue;
            const Rect words = WordsRect(*label);
            const Rect seen = words.Intersection(Window());
            if (seen.IsEmpty()) continue;
            if (placement.clip && placement.clip->Grown(TOLERANCE).Contains(Window()) &&
                !seen.Grown(TOLERANCE).Contains(words))
                Report(label->Owner(), "is cut by the window");
            // Within a layer, as on a card, a control may well be laid over words on purpose.
            for (const auto& [button, cover] : controls) {
                if (IsRelated(label->Owner(), button->Owner()) ||
                    placement.layer >= Placement::Of(button->Owner()).layer)
                    continue;
                if (std::ranges::any_of(cover, [&seen](const Rect& rect) { return Overlaps(seen, rect); }))
                    Report(label->Owner(), fmt::format("lies under {}", button->Owner().Path()));
            }
        }
    }

    void Resize(Size2i size) {
        formerRenderers.push_back(std::exchange(Host().renderer, MakeOffscreenRenderer(size)));
        game.Step();
    }

private:
    static bool IsReachable(const Button& button) {
        const Vec2 middle = button.WindowArea().Centre();
        return Window().Contains(middle) && InputRouter::TargetAt(middle) == &button;
    }

    void Report(const Object& object, std::string_view fault, std::string_view language = {}) {
        std::set<std::string>& cases = ReportAtThisSize(faults, fmt::format("{} {}", object.Path(), fault));
        if (!language.empty()) cases.emplace(language);
    }

    /// Textures made while staging must not outlive their renderer.
    std::vector<std::unique_ptr<IRenderer>> formerRenderers;
    Driver game;
    Faults& faults;
    std::vector<Ref<Button>> reachable;
    std::vector<Bleed> bleeds;
    PlateFit plateFit;
};

/// Answers whether the screen has words that stay the same in every language, and keeps what it says in each.
bool InspectInPlace(const GalleryEntry& entry, const DriverOptions& options, Faults& faults,
                    std::map<const Language*, Texts>& byLanguage) {
    Inspector inspector(entry, options, faults);
    bool hasSameWords = false;
    for (const Size2i& size : SIZES) {
        inspector.Resize(size);
        inspector.CheckControls();
        inspector.CheckBleeds();
        inspector.CheckCovered();
        inspector.CheckGuides();
        inspector.CheckNeighbours();
        inspector.CheckWords();
        CheckFrontPopup(faults);
        CheckHands(faults);
        CheckLayers(faults);
        Localization::Get().SetLanguage(ENGLISH);
        hasSameWords |= inspector.CheckLanguages(byLanguage);
    }
    return hasSameWords;
}

/// What a screen that was opened in one language and then switched to another says, against what it says when opened
/// in that language, tells the texts that did not follow.
void CheckFollowing(const Texts& switched, const Texts& opened, std::string_view language, Faults& faults) {
    for (const auto& [path, texts] : switched) {
        const auto fresh = opened.find(path);
        for (const std::string& text : texts) {
            if ((fresh != opened.end() && fresh->second.contains(text)) || !std::regex_search(text, WORD)) continue;
            faults[fmt::format("{} does not follow a change of language: \"{}\"", path, text)].emplace(language);
        }
    }
}

}  // namespace

std::vector<std::string> Inspect(const GalleryEntry& entry, DriverOptions options) {
    options.app.dataDir.clear();
    options.app.size = USUAL_SIZE;

    Faults faults;
    const Log::Listener listener([&faults](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) faults[std::string(line)].insert("logged");
    });
    // Words that stay the same in every language may be a name, or a text that is worded only when its screen opens:
    // opened afresh in each language, the screen tells them apart.
    std::map<const Language*, Texts> switched;
    if (InspectInPlace(entry, options, faults, switched)) {
        for (const Language& language : LANGUAGES) {
            if (&language == &ENGLISH) continue;
            options.language = language.isoCode;
            Inspector opened(entry, options, faults);
            opened.Resize(USUAL_SIZE);  // a frame on, as the screen was when it was switched
            opened.CheckLabels();
            CheckFollowing(switched[&language], Inspector::Shown(), language.isoCode, faults);
        }
    }

    std::vector<std::string> lines;
    for (const auto& [fault, cases] : faults) lines.push_back(fmt::format("{} [{}]", fault, fmt::join(cases, " ")));
    return lines;
}

int InspectGallery(const GalleryEntries& entries, const DriverOptions& options) {
    int faulty = 0;
    ForEachInParallel(
        entries.size(),
        [&](std::size_t index) {
            Log::SetConsoleLevel(Log::Level::Error);
            return fmt::format("{}", fmt::join(Inspect(entries[index], options), "\n    "));
        },
        [&](std::size_t index, const JobResult& result) {
            if (result.succeeded && result.text.empty()) return;
            ++faulty;
            fmt::print("{}\n    {}\n", entries[index].name, result.text);
            std::fflush(stdout);
        });
    return faulty;
}

}  // namespace sizzlyn
