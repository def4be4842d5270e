#include "tools/dev/gallery/Inspection.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Host.h"
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/tutorials/TutorPage.h"
#include "tools/driver/Parallel.h"

namespace sizzlyn {
namespace {

constexpr Size2i USUAL_SIZE{1920, 1080};
constexpr Size2i SIZES[] = {USUAL_SIZE, {1024, 768}, {2520, 1080}};

/// What is wrong, and in which languages or sizes.
using Faults = std::map<std::string, std::set<std::string>>;
/// What the labels say, by their paths.
using Texts = std::map<std::string, std::multiset<std::string>>;

/// What scrolls may lie across the edge, and what is wholly outside has been put away.
bool IsCutByWindow(const Object& object, const Rect& rect) {
    constexpr float TOLERANCE = 1;
    const Placement placement = Placement::Of(object);
    const Rect seen = rect.Intersection({Vec2(0), Screen::Size()});
    if (placement.clip || placement.opacity <= 0 || seen.IsEmpty()) return false;
    return glm::any(glm::greaterThan(rect.size - seen.size, Vec2(TOLERANCE)));
}

/// Three letters in a row; a shorter text, such as a language's code, may well be the same in every language.
const std::regex WORD("[A-Za-z]{3}");

/// One gallery entry, staged in one language, whose window and language are then changed in place.
class Inspector {
public:
    Inspector(const GalleryEntry& entry, const DriverOptions& options, Faults& faults) : game(options), faults(faults) {
        entry.stage(game);
        for (Button* button : FindAll<Button>())
            if (IsReachable(*button) && !Placement::Of(button->Owner()).clip) reachable.emplace_back(button);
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

    /// A tutorial page's chef and her speech leave its spotlight and what it keeps clear in sight.
    void CheckGuides() {
        for (const Ref<GuidePlacement>& placement : FindAll<GuidePlacement>())
            if (placement->HidesWhatItIsAbout()) Report(placement->Owner(), "hides what it is about behind the guide");
    }

    void Resize(Size2i size) {
        formerRenderers.push_back(std::exchange(Host().renderer, MakeOffscreenRenderer(size)));
        game.Step();
    }

private:
    static bool IsReachable(const Button& button) {
        const Vec2 middle = button.WindowArea().Centre();
        return Rect{Vec2(0), Screen::Size()}.Contains(middle) && InputRouter::TargetAt(middle) == &button;
    }

    void Report(const Object& object, std::string_view fault, std::string_view language = {}) {
        std::set<std::string>& cases = faults[fmt::format("{} {}", object.Path(), fault)];
        cases.insert(fmt::format("{}x{}", Screen::Size().x, Screen::Size().y));
        if (!language.empty()) cases.emplace(language);
    }

    /// Textures made while staging must not outlive their renderer.
    std::vector<std::unique_ptr<IRenderer>> formerRenderers;
    Driver game;
    Faults& faults;
    std::vector<Ref<Button>> reachable;
};

/// Answers whether the screen has words that stay the same in every language, and keeps what it says in each.
bool InspectInPlace(const GalleryEntry& entry, const DriverOptions& options, Faults& faults,
                    std::map<const Language*, Texts>& byLanguage) {
    Inspector inspector(entry, options, faults);
    bool hasSameWords = false;
    for (const Size2i& size : SIZES) {
        inspector.Resize(size);
        inspector.CheckControls();
        inspector.CheckGuides();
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
