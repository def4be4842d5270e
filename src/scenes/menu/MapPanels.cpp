/*
 * Supplies the map's popups, its introduction, its tutorials and the effect of an unlocked
 * building. At start-up `AddMapPanels` only stores functions in the menu's controllers; the
 * objects are built when one of these is called, and read the current zone and the number of keys
 * at that moment. Most popups share one layout, a picture beside a well of text with a button
 * below, and then connect or add what is special to them.
 */
#include "scenes/menu/MapPanels.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuEntry.h"
#include "menus/hub/RestaurantCompletion.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/SwitchZoneBtn.h"
#include "menus/map/TruckTutorial.h"
#include "menus/map/UnlockPanels.h"
#include "menus/map/Zones.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/ZoneMap.h"

namespace sizzlyn {

using namespace Kit;

namespace {

constexpr Vec2 PANEL_SIZE{1240, 700};

/// A picture on the left of the panel, and a well for words above a button on the right.
struct Notice {
    // The panel is kept as well, since callers need it for the title and for extra pictures.
    Ref<Object> panel;
    Ref<Image> picture;
    Ref<Object> well;
};

Notice AddNotice(UnlockPanel& popup, const Words& title, Skin ribbon, std::string_view art,
                 const ButtonOptions& button) {
    // The close button goes to `OnHide`, whatever the popup's main button does.
    Object& panel =
        AddPanel(popup.Owner(),
                 {.title = title, .size = PANEL_SIZE, .ribbon = ribbon, .onClose = Call<&UnlockPanel::OnHide>(popup)});
    // Added before the picture, so the rays lie behind it.
    AddRays(panel, {-320, -20, 540, 540});
    Image& picture = AddPicture(panel, "Picture", {-320, -20, 480, 460}, art);
    Animate(picture.Owner(), Motion::BOB);
    AddButton(panel, "Button", {265, -215, 440, 120}, button);
    // The well ends at 55 - 180 = -125 and the button begins at -215 + 60 = -155, which leaves 30
    // between them.
    return {panel, picture, AddInset(panel, "Well", {265, 55, 580, 360})};
}

ButtonOptions FindKeysButton(UnlockPanel& popup) {
    return {.text = "res_find_keys", .icon = "icons/key", .onClick = Call<&UnlockPanel::OnClickFind>(popup)};
}

/// Answers the label for the number of keys.
Label& AddKeyAdvice(Object& well, const Words& keys) {
    // Key, condition and advice stand at 100, -10 and -110 in a well that reaches 180 either way,
    // so longer texts have to fit their boxes.
    Animate(AddPicture(well, "Key", {0, 100, 120, 120}, "icons/key").Owner(), Motion::WIGGLE);
    AddText(well, "Advice", {0, -110, 520, 100}, "res_unlock_advice", BODY.Sized(34));
    return AddText(well, "Condition", {0, -10, 530, 90}, keys, HEADING.Sized(44));
}

RestaurantUnlockPanel& AddRestaurantUnlockPanel(Object& parent) {
    auto& popup = AddPopup<RestaurantUnlockPanel>(parent, "RestaurantUnlockPanel");
    const Notice notice =
        AddNotice(popup, Plain(""), Skin::Blue, BuildingArt(MAX_RESTAURANT + 1), FindKeysButton(popup));
    popup.resImage = notice.picture;
    // Chapters count from 1 and the list from 0, so chapter 1 is found at index 0.
    for (int chapter = 1; chapter <= MAX_RESTAURANT; ++chapter) popup.resSprites.push_back(BuildingArt(chapter));
    popup.resName = TitleOf(*notice.panel);
    popup.unlockCondition = AddKeyAdvice(*notice.well, Plain(""));
    return popup;
}

RestaurantUnlockPanel& AddComingSoonPanel(Object& parent) {
    auto& popup = AddPopup<RestaurantUnlockPanel>(parent, "ComingSoonPanel");
    const Notice notice =
        AddNotice(popup, Plain(""), Skin::Gold, BuildingArt(MAX_RESTAURANT + 1),
                  {.text = "common_ok", .onClick = Call<&RestaurantUnlockPanel::OnClickClose>(popup)});
    popup.resImage = notice.picture;
    popup.resName = TitleOf(*notice.panel);
    // Stays empty and shows nothing, but gives the controller, which is shared with the unlock
    // panel, a label to write to. The visible message is a separate text.
    popup.unlockCondition = AddText(*notice.well, "Condition", {}, Plain(""));
    AddText(*notice.well, "Message", Place::Inside(36), "zone_building_message", HEADING);
    return popup;
}

ZoneUnlockPanelController& AddLockedZonePanel(Object& parent) {
    // The next zone, but never the one still being built: in zone `BUILDING` - 1 the result is
    // that zone itself. This also bounds the index into `KEYS_REQUIRED` below, where `at` throws
    // if there is no entry.
    const int zone = std::min(Zones::Current() + 1, Zones::BUILDING - 1);
    auto& popup = AddPopup<ZoneUnlockPanelController>(parent, "LockedZonePanel");
    const Notice notice = AddNotice(popup, "zone_locked_title", Skin::Blue, IslandArt(zone), FindKeysButton(popup));
    AddPicture(*notice.panel, "Lock", {-320, -150, 140, 140}, "icons/lock");
    // The number of keys is put into the text once, so the panel has to be built anew to show a
    // later count.
    AddKeyAdvice(*notice.well, Key("res_unlock_message", DataController::instance->GetTotalKeyGranted(),
                                   Zones::KEYS_REQUIRED.at(zone)));
    return popup;
}

ZoneUnlockPanelController& AddNextZonePanel(Object& parent) {
    // There may be no destination for this number of keys; the panel then falls back to zone 0
    // instead of failing.
    const int zone = Zones::Destination(Zones::Current(), DataController::instance->GetTotalKeyGranted()).value_or(0);
    auto& popup = AddPopup<ZoneUnlockPanelController>(parent, "NextZonePanel");
    const Notice notice = AddNotice(popup, "zone_next_title", Skin::Green, IslandArt(zone),
                                    {.text = "zone_go", .onClick = Call<&ZoneUnlockPanelController::OnClickGo>(popup)});
    AddPicture(*notice.well, "Plane", {0, 100, 260, 130}, "map/plane");
    AddText(*notice.well, "Zone", {0, -10, 530, 80}, Key(ZoneNameKey(zone)), HEADING.Sized(54));
    AddText(*notice.well, "Message", {0, -110, 520, 100}, "zone_next_message", BODY.Sized(34));
    return popup;
}

ZoneUnlockPanelController& AddZoneBuildingPanel(Object& parent) {
    auto& popup = AddPopup<ZoneUnlockPanelController>(parent, "ZoneBuildingPanel");
    const Notice notice =
        AddNotice(popup, "res_comming_soon", Skin::Gold, IslandArt(Zones::BUILDING),
                  {.text = "common_ok", .onClick = Call<&ZoneUnlockPanelController::OnClickGo>(popup)});
    AddText(*notice.well, "Message", Place::Inside(36), "zone_building_message", HEADING);
    return popup;
}

Object& AddZoneIntroduction(Object& parent) {
    const int zone = Zones::Current();
    // Has neither a button nor a controller of its own, so whoever calls this must also take the
    // result away.
    Object& root = AddPopupRoot(parent, "ZoneIntroduction");
    Object& panel = AddGroup(root, "Panel");
    AddRays(panel, {0, 0, 1000, 1000});
    AddPicture(panel, "Island", {}, IslandArt(zone));
    AddText(panel, "Welcome", {0, 350, 1000, 100}, "zone_welcome", TITLE.Sized(72));
    AddRibbon(panel, "Name", {0, -340, 860, 0}, Key(ZoneNameKey(zone)));
    return root;
}

/// A spotlight on something on the map, with the chef on the other side of the window.
template <class Tutorial>
Object& AddMapTutorial(Object& parent, std::string name, Object& subject, const Words& text) {
    Object& root = AddScreen(parent, std::move(name));
    auto& tutorial = root.Add<Tutorial>();
    // The light is larger than the subject by `SUBJECT_ROOM` on each side. `SizeOf` is read here,
    // so the subject needs its final size before the tutorial is built.
    const SpotlightParts spotlight =
        AddSpotlight(root, "Spotlight", {Vec2(0), SizeOf(subject) + 2 * RestaurantCollection::SUBJECT_ROOM},
                     {.target = subject, .onTap = Call<&Tutorial::OnClick>(tutorial)});
    // A subject right of the middle puts the speech at -200, any other at 540. One at exactly 0
    // counts as left.
    AddSpeech(*spotlight.object, "Speech", {subject.Position().x > 0 ? -200 : 540, -250}, {.text = text});
    return root;
}

Object& AddUnlockEffect(Object& building) {
    // One group holds the rays, sparkles and confetti, so the caller can remove the whole effect
    // through the object it gets back.
    Object& effect = AddGroup(building, "UnlockEffect");
    AddRays(effect, {0, 0, 820, 820});
    Animate(effect, Motion::POP_IN);
    AddSparkleBurst(effect);
    AddConfettiBlast(effect);
    // New children go in front, so without this the rays would cover the building's own pictures.
    effect.MoveToBack();
    return effect;
}

}  // namespace

void AddMapPanels(MenuScene& menu) {
    // The controller, its completion and entry, and the map must all be in place by now, as the
    // lines below write into them.
    MainMenuController& controller = *menu.controller;
    controller.restaurantUnlockPanel = AddRestaurantUnlockPanel;
    controller.comingSoonPanel = AddComingSoonPanel;
    controller.lockedZonePanel = AddLockedZonePanel;
    controller.nextZonePanel = AddNextZonePanel;
    controller.zoneBuildingPanel = AddZoneBuildingPanel;
    controller.completion->unlockEffect = AddUnlockEffect;

    menu.map->zoneIntroduction = AddZoneIntroduction;
    // Copies the handle to the map, since the function runs after this call has ended. The switch
    // button is looked up only then, so it may be added to the map later.
    menu.map->switchZoneTutorial = [map = menu.map](Object& parent) -> Object& {
        return AddMapTutorial<SwitchZoneBtn>(parent, "SwitchZoneTutorial", *map->switchZone, "zone_switch_tutorial");
    };
    // Here the plot itself is copied, so `truckPlot` must be set before this line; a later change
    // to it would go unnoticed.
    controller.entry->truckTutorial = [plot = menu.truckPlot](Object& parent) -> Object& {
        return AddMapTutorial<TruckTutorial>(parent, "TruckTutorial", *plot, "truck_tutorial");
    };
}

}  // namespace sizzlyn
