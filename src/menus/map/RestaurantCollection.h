#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "menus/map/RestaurantButton.h"

namespace sizzlyn {

/// One zone's map, which scrolls sideways.
///
/// Places along it are given as scroll marks, which fall from `LEFT_END` to a right end that depends on the window's
/// shape.
class RestaurantCollection final : public Component {
public:
    static constexpr float LEFT_END = 1070;

    Ref<ScrollView> resBackground;
    /// Its parent is the banner.
    Ref<Label> keyBanner;
    /// In the top bar.
    Ref<Label> keyCount;
    std::vector<Ref<RestaurantButton>> restaurantButtons;
    /// The airfield.
    Ref<Object> switchZone;
    Ref<Object> iceCreamCar;
    Template<> switchZoneTutorial;
    Template<> zoneIntroduction;

    /// Draws the buttons, and introduces the second zone to a player who is new to it.
    void InitiateResBtns();
    void DrawButtons();
    /// Shows the player's keys, and how many the next restaurant needs.
    void RefreshKeyBanner();
    /// Null when the restaurant is not on this map.
    Object* GetRestaurantById(int id) const;

    /// Scrolls to a mark, and on from there as far as it takes to have `subject` in clear view.
    void ScrollTo(float mark, const Object* subject = nullptr);

    void ShowSwitchZoneTutorial();
    void OnClickSwitchZone();
    void OnClickIceCreamCar();

private:
    void OnCreate() override;
    void Reveal(const Object& subject);
    Routine IntroduceZone();
};

}  // namespace sizzlyn
