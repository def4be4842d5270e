/*
 * Builds the scrolling map of the current zone and names the art and text keys that go with zones
 * and restaurants. AddZoneMap reads the zone's MapPlan, creates the RestaurantCollection with its
 * scroll view, and then stands buildings, airfield and empty plots on the map picture. Scrolling
 * is reported to both the main menu controller and the planes. The scroll view has to exist before
 * anything is placed, since the map hangs on its content and the airfield listens to it.
 */
#include "scenes/menu/ZoneMap.h"

#include "engine/animation/Skeleton.h"
#include "foundation/data/content/LevelId.h"
#include "foundation/data/content/RestaurantName.h"
#include "menus/hub/MainMenuController.h"
#include "menus/map/AirPlaneAnimationController.h"
#include "menus/map/CloudMovementController.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/UnlockPanels.h"
#include "menus/map/Zones.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MapPlan.h"
#include "scenes/menu/MenuScene.h"

namespace sizzlyn {

using namespace Kit;

namespace {

constexpr Vec2 BUILDING_SIZE{380, 360};
constexpr Vec2 TRUCK_SIZE{320, 230};
constexpr Vec2 STALL_SIZE{230, 220};
constexpr int ANIMATED_RESTAURANT = 11;

/// The place of something of that size that stands on a plot.
Place StandingOn(Vec2 plot, Vec2 size) {
    // A plot marks the ground under a thing, while a Place is given by its centre, so the centre
    // is raised by half the height. A building 360 high on a plot at (100, 50) is centred at (100,
    // 230).
    return {plot + Vec2(0, size.y / 2), size};
}

void AddNamePlate(Object& building, const Words& name) {
    Object& plate = AddPicture(building, "Plate", {Anchors::BOTTOM, 0, -30, 360, 64}, "ui/pill").Owner();
    AddText(plate, "Name", Place::Inside(22, 2, 22, 8), name, HEADING.Sized(32)).wrap = false;
}

Object& AddMarker(Object& building) {
    Object& marker = AddGroup(building, "Marker", {-150, 150});
    Animate(marker, Motion::BOB);
    AddPicture(marker, "Pin", {}, "ui/map_pin");
    AddPicture(marker, "Hat", {0, 18, 62, 62}, "icons/chef_hat");
    return marker;
}

// A chapter past MAX_RESTAURANT is still built as a button, but with the building site's picture
// and the coming-soon name.
RestaurantButton& AddRestaurant(Object& map, int chapter, Vec2 plot) {
    Object& building = AddGroup(map, fmt::format("Restaurant{}", chapter), StandingOn(plot, BUILDING_SIZE));
    auto& button = building.Add<RestaurantButton>();
    button.resIndex = chapter;
    MakeTappable(building, Call<&RestaurantButton::OnClick>(button));

    button.picture = AddGroup(building, "Picture", Anchors::BOTTOM);
    // This restaurant is drawn by a skeleton playing "idle"; the others get a still image from
    // BuildingArt.
    if (chapter == ANIMATED_RESTAURANT) {
        button.picture->Add<Skeleton>("map_lobster", "idle");
    } else {
        button.picture->Add<Image>(BuildingArt(chapter));
    }
    AddNamePlate(building, chapter <= MAX_RESTAURANT ? Key(RestaurantNameKey(chapter)) : Key("res_comming_soon"));
    button.lock = AddPicture(building, "Lock", {0, -80, 110, 110}, "icons/lock").Owner();
    button.marker = AddMarker(building);
    return button;
}

// Tapping it switches the zone. The collection's resBackground must be set already, because the
// planes subscribe to its scrolling here.
Object& AddAirfield(Object& map, RestaurantCollection& collection, Vec2 plot) {
    Object& airfield = AddGroup(map, "Airfield", StandingOn(plot, BUILDING_SIZE));
    MakeTappable(airfield, Call<&RestaurantCollection::OnClickSwitchZone>(collection));
    AddPicture(airfield, "Picture", Anchors::BOTTOM, "map/airfield");

    auto& planes = AddGroup(airfield, "Planes", Anchors::BOTTOM).Add<AirPlaneAnimationController>();
    planes.planes = planes.Owner().Add<Skeleton>("map_planes", AirPlaneAnimationController::IDLE);
    collection.resBackground->onValueChanged.Bind<&AirPlaneAnimationController::OnScrollValueChange>(planes);
    AddNamePlate(airfield, "zone_airfield");
    return airfield;
}

void AddClouds(Object& canvas) {
    struct Cloud {
        std::string_view art;
        Vec2 at;
        float speed;
    };
    constexpr Cloud CLOUDS[]{
        {"map/cloud_1", {-620, 470}, 0.22f}, {"map/cloud_2", {380, 490}, 0.14f}, {"map/cloud_1", {1200, 450}, 0.3f}};
    for (const Cloud& cloud : CLOUDS) {
        Object& object = AddPicture(canvas, "Cloud", cloud.at, cloud.art).Owner();
        object.opacity = 0.85f;
        object.Add<CloudMovementController>().speed = cloud.speed;
    }
}

}  // namespace

void AddZoneMap(MenuScene& menu) {
    const int zone = Zones::Current();
    const MapPlan plan = MapPlanOf(zone);
    MainMenuController& controller = *menu.controller;

    Object& view = AddGroup(*controller.zoneCanvas, "RestaurantCollection", Anchors::FILL);
    auto& collection = view.Add<RestaurantCollection>();
    collection.resBackground = view.Add<ScrollView>(ScrollView::Axis::Horizontal);
    collection.resBackground->content->size.x = RestaurantCollection::SCROLLED_WIDTH;
    collection.resBackground->onValueChanged.Bind<&MainMenuController::OnScrollValueChange>(controller);
    // The menu, the controller and this function all refer to the one collection.
    menu.map = controller.activeRestaurantCollection = collection;

    Object& map = AddPicture(*collection.resBackground->content, "Map", {}, fmt::format("map/zone_{}", zone)).Owner();
    collection.map = map;
    // Restaurants are numbered on from the zone's first, in the order of the plan's plots. If the
    // first is 5, three plots become 5, 6 and 7, so reordering the plots moves restaurants about.
    int chapter = Zones::FIRST_RESTAURANT.at(zone);
    for (const Vec2& plot : plan.restaurants)
        collection.restaurantButtons.emplace_back(AddRestaurant(map, chapter++, plot));
    collection.switchZone = AddAirfield(map, collection, plan.airfield);

    // The menu and the collection share this one empty group, so whatever is put on the plot shows
    // up for both.
    menu.truckPlot = collection.iceCreamCar = AddGroup(map, "TruckPlot", StandingOn(plan.truck, TRUCK_SIZE));
    // The loop runs over the menu's plots, so the plan must list at least as many stalls. The
    // names count from 1.
    for (std::size_t i = 0; i < menu.eventPlots.size(); ++i)
        menu.eventPlots[i] =
            AddGroup(map, fmt::format("EventPlot{}", i + 1), StandingOn(plan.eventStalls[i], STALL_SIZE));

    collection.keyBanner =
        AddCounter(map, "KeyBanner", {0, 0, 250, 72}, {.text = Plain(""), .icon = "icons/key"}).label;
    // The clouds hang on the canvas and not on the map, so scrolling the map does not carry them
    // along.
    AddClouds(*controller.zoneCanvas);
}

std::string BuildingArt(int chapter) {
    return chapter <= MAX_RESTAURANT ? fmt::format("map/restaurant_{}", chapter) : "map/coming_soon";
}

std::string IslandArt(int zone) {
    return fmt::format("map/island_{}", zone);
}

std::string ZoneNameKey(int zone) {
    return fmt::format("zone_name_{}", zone);
}

}  // namespace sizzlyn
