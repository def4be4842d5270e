#include "menus/map/RestaurantCollection.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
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
/// A building whose middle is this far inside the window is clear of the buttons at the side.
constexpr float CLEAR_MARGIN = 440;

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

void RestaurantCollection::ScrollTo(float mark, const Object* subject) {
    resBackground->SetNormalisedPosition((LEFT_END - mark) / (LEFT_END - RightEnd()));
    if (subject) Reveal(*subject);
}

void RestaurantCollection::Reveal(const Object& subject) {
    const float reach = Screen::VisibleSize().x / 2 - CLEAR_MARGIN;
    const float x = subject.Position().x * PIXELS_PER_UNIT;
    resBackground->content->localPosition.x += std::clamp(x, -reach, reach) - x;
    // Back within the ends.
    resBackground->SetNormalisedPosition(resBackground->NormalisedPosition().x);
}

void RestaurantCollection::ShowSwitchZoneTutorial() {
    const std::size_t zone = Zones::Current();
    if (zone < SWITCH_ZONE_TUTORIALS.size() &&
        !DataController::instance->HasRestaurantTutorial(SWITCH_ZONE_TUTORIALS[zone]))
        return;

    Reveal(*switchZone);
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
