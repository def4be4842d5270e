#include "menus/map/RestaurantCollection.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "engine/scene/TreeRevision.h"
#include "engine/widgets/Layout.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/panels/Popup.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/hub/MainMenuController.h"
#include "menus/map/SwitchZoneBtn.h"
#include "menus/map/Zones.h"
#include "progression/truck/IceCreamController.h"

namespace sizzlyn {
namespace {

constexpr int INTRODUCED_ZONE = 1;
constexpr int ZONE_INTRODUCTION_TUTORIAL = 204;
/// By zone. In later zones the tutorial always shows.
constexpr std::array SWITCH_ZONE_TUTORIALS{205, 207};

constexpr Vec3 KEY_BANNER_POSITION{107, 27, 0};
/// When the buttons leave no room, a building whose middle is this far inside the window is at least clear of the
/// buttons in the corners.
constexpr float CLEAR_MARGIN = 440;
/// Kept free around the buttons, in canvas pixels: more than the pin bobs.
constexpr float CLEARANCE = 16;
/// Between the scroll offsets that are tried, in canvas pixels.
constexpr float SCROLL_STEP = 5;
/// The least that the map is shown at. Its plots, with the pin over one and the name plates under them, take 860 of
/// its 1440 pixels in height; at this size they fit between the menu's top bar and its bottom row in a window 1080
/// canvas pixels tall.
constexpr float SMALLEST_ZOOM = 0.83f;

/// One thing that stands on the map, in window pixels.
struct Standing {
    const Object* object;
    std::vector<Rect> rects;
    Rect extent;
    /// Its name and its count of keys, each with the plate that it is written on.
    std::vector<Rect> words;
};

void AddWords(const Object& object, std::vector<Rect>& words) {
    if (!object.IsActive()) return;
    if (const Label* label = object.Get<Label>()) {
        const Image* plate = object.Parent() ? object.Parent()->Get<Image>() : nullptr;
        words.push_back(plate ? plate->WindowBounds() : label->WindowBounds());
    }
    for (const auto& child : object.Children()) AddWords(*child, words);
}

Rect Shifted(Rect rect, float dx) {
    rect.min.x += dx;
    return rect;
}

/// So that each row and column of buttons has them where they will be drawn.
void ArrangeLayouts(Object& object) {
    for (const auto& child : object.Children())
        if (child->IsActive()) ArrangeLayouts(*child);
    if (auto* layout = object.Get<Layout>(); layout && object.IsActive()) layout->Arrange();
}

/// Whether the rectangles are the same but for what bobs or pulses within the clearance.
bool IsNear(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    const float tolerance = CLEARANCE / 2 * Screen::Density();
    return std::ranges::equal(a, b, [tolerance](const Rect& one, const Rect& other) {
        return glm::all(glm::lessThanEqual(glm::abs(one.min - other.min), Vec2(tolerance))) &&
               glm::all(glm::lessThanEqual(glm::abs(one.Max() - other.Max()), Vec2(tolerance)));
    });
}

float RightEnd() {
    const float aspect = Screen::Aspect();
    if (aspect < 1.5f) return 150;
    if (aspect < 1.7f) return 300;
    return aspect < 1.95f ? 330 : 460;
}

}  // namespace

void RestaurantCollection::OnCreate() {
    Input().SetMultiTouch(false);
}

void RestaurantCollection::InitiateResBtns() {
    DrawButtons();
    if (Zones::Current() == INTRODUCED_ZONE &&
        DataController::instance->HasRestaurantTutorial(ZONE_INTRODUCTION_TUTORIAL))
        StartRoutine(IntroduceZone());
}

void RestaurantCollection::DrawButtons() {
    using enum RestaurantButton::Material;
    DataController& data = *DataController::instance;
    for (RestaurantButton* button : restaurantButtons) {
        const bool isUnlocked = data.IsRestaurantUnlocked(button->resIndex);
        button->SetUpMaterial(isUnlocked ? Unlocked : Locked);
        button->marker->SetActive(isUnlocked && !data.IsRestaurantUnlocked(button->resIndex + 1));
    }
}

Routine RestaurantCollection::IntroduceZone() {
    const Ref<Object> introduction = zoneIntroduction.Instantiate();
    co_await Seconds(1.8);
    introduction->Get<Animator>()->Play(Popup::DISAPPEAR);
    introduction->DestroyAfter(0.2f);
}

void RestaurantCollection::RefreshKeyBanner() {
    DataController& data = *DataController::instance;
    const int keys = data.GetTotalKeyGranted();
    keyCount->SetText(std::to_string(keys));

    const int next = Zones::FirstLockedRestaurant();
    const RestaurantData* restaurant = data.GetRestaurantById(next);
    Object* button = GetRestaurantById(next);
    Object& banner = *keyBanner->Owner().Parent();
    banner.SetActive(restaurant && button && !data.IsRestaurantUnlocked(next));
    if (!banner.IsActiveSelf()) return;

    keyBanner->SetText(fmt::format("{}/{}", keys, restaurant->keyRequired));
    banner.SetParent(*button);
    banner.localPosition = KEY_BANNER_POSITION;
}

Object* RestaurantCollection::GetRestaurantById(int id) const {
    for (RestaurantButton* button : restaurantButtons)
        if (button->resIndex == id) return &button->Owner();
    const int lastOfFirstZone = Zones::FIRST_RESTAURANT[1] - 1;
    return id == lastOfFirstZone ? switchZone.Get() : nullptr;
}

void RestaurantCollection::Fit() {
    if (fittedWindow == Screen::Size()) return;
    fittedWindow = Screen::Size();
    const Vec2 visible = Screen::VisibleSize();
    const Vec2 art = map->Get<Image>()->Bounds().size;
    const float zoom = std::max({SMALLEST_ZOOM, visible.y / art.y, visible.x / SCROLLED_WIDTH});
    map->zoom = zoom;
    // The row of buttons at the bottom is deeper than the bar at the top, so the map rises as far as it still covers
    // the window's bottom edge.
    map->localPosition.y = (art.y * zoom - visible.y) / 2;
    resBackground->content->size.x = SCROLLED_WIDTH * zoom;
}

void RestaurantCollection::ScrollTo(float mark, const Object* subject) {
    Fit();
    focusMark = mark;
    focusSubject = subject;
    isAtRest = true;
    measuredFor = Covering::Now();
    covered = CoveredRects();
    resBackground->SetNormalisedPosition((LEFT_END - mark) / (LEFT_END - RightEnd()));
    Reveal(subject);
}

RestaurantCollection::Covering RestaurantCollection::Covering::Now() {
    return {Screen::Size(), &Localization::Get().CurrentLanguage(), TreeRevision()};
}

void RestaurantCollection::OnLateUpdate() {
    Fit();
    // Once the player moves the map, it stays where they leave it.
    if (resBackground->IsDragged()) isAtRest = false;
    const Covering now = Covering::Now();
    if (!isAtRest || now == measuredFor) return;
    // The buttons keep to the window's edges, so a new shape moves them over other parts of the map; and offers come
    // and go beside it, and their captions change with the language.
    if (now.window != measuredFor.window || !IsNear(CoveredRects(), covered)) {
        ScrollTo(focusMark, focusSubject.Get());
    } else {
        measuredFor = now;
    }
}

std::vector<Rect> RestaurantCollection::CoveredRects() const {
    const float clearance = CLEARANCE * Screen::Density();
    std::vector<Rect> covered;
    for (Object* cover : covers) {
        if (!cover) continue;
        ArrangeLayouts(*cover);
        for (const Rect& rect : ShownRectsOf(*cover)) covered.push_back(rect.Grown(clearance));
    }
    return covered;
}

void RestaurantCollection::Reveal(const Object* subject) {
    Object& content = *resBackground->content;
    const float start = content.localPosition.x;
    resBackground->SetNormalisedPosition(0);
    const float leftEnd = content.localPosition.x;
    resBackground->SetNormalisedPosition(1);
    const float rightEnd = content.localPosition.x;
    content.localPosition.x = start;

    const Rect window{Vec2(0), Screen::Size()};
    const auto standing = [](const Object& object) {
        // Unclipped, for the scroll view clips away what is beyond the window's edge.
        Standing shown{&object, ShownRectsOf(object, false), {}, {}};
        for (const Rect& rect : shown.rects) shown.extent = shown.extent.Union(rect);
        AddWords(object, shown.words);
        return shown;
    };
    std::vector<Standing> others;
    for (const auto& picture : content.Children()) {
        for (const auto& child : picture->Children())
            if (child.get() != subject && child->IsActive()) others.push_back(standing(*child));
    }
    const std::optional<Standing> shown = subject ? std::optional(standing(*subject)) : std::nullopt;

    const float density = Screen::Density();
    const Rect room = window.Grown(-SUBJECT_ROOM * density);
    const auto isClear = [this](const Rect& rect) {
        return std::ranges::none_of(covered, [&](const Rect& cover) { return !rect.Intersection(cover).IsEmpty(); });
    };
    const auto isAllClear = [&](const std::vector<Rect>& rects, float dx) {
        return std::ranges::all_of(rects, [&](const Rect& rect) { return isClear(Shifted(rect, dx)); });
    };
    // No name or count lies under a button, whether the window's edge cuts it or not, and, when `isWhole`, none is cut.
    const auto isReadable = [&](const Standing& standing, float dx, bool isWhole) {
        return std::ranges::all_of(standing.words, [&](const Rect& word) {
            const Rect moved = Shifted(word, dx);
            return moved.Intersection(window).IsEmpty() || ((!isWhole || window.Contains(moved)) && isClear(moved));
        });
    };
    // From the most that is asked for to the least.
    enum class Ask { Everything, WholeWords, Clear, Subject };
    const auto fits = [&](float offset, Ask ask) {
        const float dx = (offset - start) * density;
        if (shown && (!room.Contains(Shifted(shown->extent, dx)) || !isAllClear(shown->rects, dx))) return false;
        return ask == Ask::Subject || std::ranges::all_of(others, [&](const Standing& other) {
                   // At most, even what the window's edge cuts is clear of the buttons.
                   const bool isCut = !window.Contains(Shifted(other.extent, dx));
                   return ((ask != Ask::Everything && isCut) || isAllClear(other.rects, dx)) &&
                          isReadable(other, dx, ask != Ask::Clear);
               });
    };

    // The nearest offset to the mark at which the subject is clear, and, if that can be had, all else too, with each
    // name and count whole or out of sight, and even what the window's edge cuts clear.
    const float low = std::min(leftEnd, rightEnd), high = std::max(leftEnd, rightEnd);
    for (const Ask ask : {Ask::Everything, Ask::WholeWords, Ask::Clear, Ask::Subject}) {
        if (ask == Ask::Subject && !shown) break;
        for (float distance = 0; distance <= high - low; distance += SCROLL_STEP) {
            for (const float offset : {start - distance, start + distance}) {
                if (offset < low || offset > high || !fits(offset, ask)) continue;
                content.localPosition.x = offset;
                return;
            }
        }
    }
    if (!subject) return;

    const float reach = Screen::VisibleSize().x / 2 - CLEAR_MARGIN;
    const float x = subject->Position().x * PIXELS_PER_UNIT;
    content.localPosition.x += std::clamp(x, -reach, reach) - x;
    // Back within the ends.
    resBackground->SetNormalisedPosition(resBackground->NormalisedPosition().x);
}

void RestaurantCollection::ShowSwitchZoneTutorial() {
    const std::size_t zone = Zones::Current();
    if (zone < SWITCH_ZONE_TUTORIALS.size() &&
        !DataController::instance->HasRestaurantTutorial(SWITCH_ZONE_TUTORIALS[zone]))
        return;

    // From where the map last came to rest, and kept there when the window changes, as the spotlight follows it.
    ScrollTo(focusMark, switchZone.Get());
    UIController::instance->SetCanBack(false);
    switchZoneTutorial.Instantiate(*Find<MainMenuController>()->zoneCanvas);
}

void RestaurantCollection::OnClickSwitchZone() {
    if (auto* tutorial = Find<SwitchZoneBtn>()) {
        tutorial->OnClick();
    } else {
        Find<MainMenuController>()->OnClickSwitchZone();
    }
}

void RestaurantCollection::OnClickIceCreamCar() {
    Find<IceCreamController>()->OnBtnIceCreamCarClick();
}

}  // namespace sizzlyn
