/*
 * Works out zones from chapter numbers and key counts by walking the tables in the header, whose
 * entries must rise up to `BUILDING`. The zone on show is kept in the preferences, and `Enter`
 * stores it before the menu scene loads and reads it.
 */
#include "menus/map/Zones.h"

#include <algorithm>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

int Zones::OfRestaurant(int chapter) {
    int zone = 0;
    while (zone + 1 < BUILDING && chapter >= FIRST_RESTAURANT[zone + 1]) ++zone;
    return zone;
}

bool Zones::EndsWith(int chapter) {
    // Chapter 4 ends zone 0, as 5 opens zone 1. Chapter 17 ends none, because `OfRestaurant` stops
    // at zone 3.
    return OfRestaurant(chapter + 1) != OfRestaurant(chapter);
}

// With 130 keys, zone 0 leads to 1 and zone 1 to nowhere; with 435, zone 3 leads to `BUILDING`.
std::optional<int> Zones::Destination(int zone, int keys) {
    int furthest = 0;
    while (furthest + 1 < BUILDING && keys >= KEYS_REQUIRED[furthest + 1]) ++furthest;
    if (furthest > zone) return furthest;
    if (furthest + 1 == BUILDING) return BUILDING;
    return std::nullopt;
}

int Zones::FirstLockedRestaurant() {
    DataController& data = *DataController::instance;
    int chapter = 2;
    while (data.IsRestaurantUnlocked(chapter) && data.GetRestaurantById(chapter + 1)) ++chapter;
    return chapter;
}

int Zones::Current() {
    if (Prefs().GetInt(ZONE_INDEX, -1) < 0) Prefs().SetInt(ZONE_INDEX, OfRestaurant(FirstLockedRestaurant()));
    return std::min(Prefs().GetInt(ZONE_INDEX), BUILDING);
}

void Zones::Enter(int zone) {
    DataController::instance->currentChapter = 0;
    LevelDataController::instance->lastestPassedLevel = nullptr;
    Prefs().SetInt(ZONE_INDEX, zone);
    SceneController::instance->LoadScene(SceneNames::MAIN_MENU, true);
}

}  // namespace sizzlyn
