#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "menus/map/RestaurantButton.h"

namespace sizzlyn {

/// One zone's map, which scrolls sideways.
///
/// Places along it are given as scroll marks, which fall from `LEFT_END` to a right end that depends on the window's
/// shape. Where code scrolls it, it comes to rest with what it was asked to show in the clear part of the window, with
/// nothing on it that lies wholly in the window under the menu's buttons, and with each name and count of keys either
/// whole and clear of them or out of the window; only what the player drags to an edge may pass under them.
///
/// The map is drawn for a window as tall as its picture. In a shorter one it is shown smaller, so that all its plots
/// fit between the menu's top bar and its bottom row; it covers the window all the same.
class RestaurantCollection final : public Component {
public:
    static constexpr float LEFT_END = 1070;
    /// Of the map at its own size: less than the picture's 3360, so that pulling it beyond an end shows no gap.
    static constexpr float SCROLLED_WIDTH = 3140;
    /// Kept between what the map is brought to show and the window's edges, in canvas pixels: room for a spotlight
    /// around it.
    static constexpr float SUBJECT_ROOM = 60;

    Ref<ScrollView> resBackground;
    /// The map's picture, which holds all that stands on it.
    Ref<Object> map;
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
    /// What the menu holds over the map: the groups of its buttons and of its top bar.
    std::vector<Ref<Object>> covers;

    /// Draws the buttons, and introduces the second zone to a player who is new to it.
    void InitiateResBtns();
    void DrawButtons();
    /// Shows the player's keys, and how many the next restaurant needs.
    void RefreshKeyBanner();
    /// Null when the restaurant is not on this map.
    Object* GetRestaurantById(int id) const;

    /// Scrolls to a mark, and on from there as far as it takes to have `subject` in clear view. The map keeps to that
    /// when the window changes its shape.
    void ScrollTo(float mark, const Object* subject = nullptr);

    void ShowSwitchZoneTutorial();
    void OnClickSwitchZone();
    void OnClickIceCreamCar();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Sizes the map to the window.
    void Fit();
    /// Brings the map to rest near where it is, with `subject`, unless null, and what else stands wholly in the window
    /// clear of what covers it, and with no name or count cut by the window's edge or under a button.
    void Reveal(const Object* subject);
    /// The rectangles in the window that the covers take, with room for what bobs beside them.
    std::vector<Rect> CoveredRects() const;
    Routine IntroduceZone();

    /// What the covers can only have changed with.
    struct Covering {
        Vec2 window{0};
        const Language* language = nullptr;
        std::uint64_t tree = 0;

        static Covering Now();
        bool operator==(const Covering&) const = default;
    };

    float focusMark = LEFT_END;
    Ref<const Object> focusSubject;
    /// Where code brought it to rest, until the player moves it.
    bool isAtRest = false;
    /// What covered the map, and when that was measured.
    std::vector<Rect> covered;
    Covering measuredFor;
    Vec2 fittedWindow{0};
};

}  // namespace sizzlyn
