/*
 * Builds the scene in which the player turns a carousel of islands and taps one to enter its zone.
 * BuildZonesScene sets up the backdrop, the panel controller and the carousel, then fills the
 * controller's pool with one island per zone. Each island handles its own taps and carries the
 * number of keys it needs, while the back button goes to the panel controller.
 */
#include "scenes/menu/ZonesScene.h"

#include "menus/map/CloudMovementController.h"
#include "menus/map/Zones.h"
#include "menus/zones/IslandPanelController.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/ZoneMap.h"

namespace sizzlyn {

using namespace Kit;

namespace {

IslandElement& AddIsland(Object& carousel, int zone) {
    Object& object = AddGroup(carousel, fmt::format("Island{}", zone), {0, 0, 600, 600});
    auto& island = object.Add<IslandElement>();
    island.unlockKeyThreshold = Zones::KEYS_REQUIRED.at(zone);

    Object& body = AddGroup(object, "Body", Anchors::FILL);
    MakeTappable(body, Call<&IslandElement::OnClick>(island));
    island.picture = AddPicture(body, "Picture", {0, 30, 720, 650}, IslandArt(zone)).Owner();
    // Each island bobs a little faster than the one before, 0.4 for zone 0 and 0.52 for zone 3, so
    // neighbours drift out of step.
    Animate(*island.picture, Motion::BOB).speed = 0.4f + 0.04f * static_cast<float>(zone);
    AddRibbon(body, "Name", {0, -320, 620, 0}, Key(ZoneNameKey(zone)),
              zone == Zones::BUILDING ? Skin::Gold : Skin::Red);

    // A zone that needs no keys gets no counter, and its keyCount is left as it was constructed.
    if (island.unlockKeyThreshold > 0)
        island.keyCount = AddCounter(body, "Keys", {0, -190, 320, 0}, {.text = Plain(""), .icon = "icons/key"}).object;
    return island;
}

}  // namespace

void BuildZonesScene(Object& root) {
    Object& canvas = AddCanvas(root);
    AddBackdrop(canvas, "map/islands_backdrop");
    AddPicture(canvas, "Cloud", {-560, 380}, "map/cloud_1").Owner().Add<CloudMovementController>().speed = 0.25f;
    AddPicture(canvas, "Cloud", {700, 440}, "map/cloud_2").Owner().Add<CloudMovementController>().speed = 0.15f;

    auto& zones = AddScreen(canvas, "Zones").Add<IslandPanelController>();
    zones.rootZone = zones.Owner().Add<Animator>("ui/popup");
    zones.loop = true;

    Object& carousel = AddGroup(zones.Owner(), "Panel", Anchors::FILL);
    zones.scroller = carousel.Add<Carousel>();
    // The pitch converts the controller's cellInterval, a fraction of the track, into a distance
    // for the scroller.
    zones.scroller->itemPitch = IslandElement::TRACK_LENGTH * zones.cellInterval;
    // Islands are added in zone order from 0, so an island's index in the pool is its zone.
    for (int zone = 0; zone < Zones::COUNT; ++zone) zones.pool.emplace_back(AddIsland(carousel, zone));

    AddText(canvas, "Title", {Anchors::TOP, 0, -85, 1300, 110}, "zone_title", TITLE.Sized(72));
    AddText(canvas, "Advice", {Anchors::BOTTOM, 0, 70, 1300, 70}, "zone_tap_to_enter", OUTLINED);
    AddRoundButton(
        canvas, "Back", {Anchors::TOP_LEFT, 100, -90},
        {.icon = "icons/arrow_left", .skin = Skin::Blue, .onClick = Call<&IslandPanelController::OnClickBack>(zones)});
}

}  // namespace sizzlyn
