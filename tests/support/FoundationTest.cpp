/*
 * Puts fake and recording cloud services into the headless platform, then builds the managers on
 * top and loads the local data. The helpers change what the managers work with: a restaurant is
 * swapped in their data, a level is set as a remote value or made current. A relaunch ends the
 * data managers and starts new ones, and leaves the loading to the test.
 */
#include "tests/support/FoundationTest.h"

#include <algorithm>
#include <memory>

#include "engine/scene/SceneManager.h"
#include "foundation/data/DataManagers.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/UiManagers.h"
#include "foundation/ui/flow/SceneNames.h"

namespace sizzlyn {
namespace {

template <class Fake, class Interface>
Fake& Install(std::unique_ptr<Interface>& slot) {
    slot = std::make_unique<Fake>();
    // The slot owns the fake; the reference lasts until the slot gets another.
    return static_cast<Fake&>(*slot);
}

template <class Row>
void ResetUpgrades(std::vector<UpgradeState>& states, const std::vector<Row>& rows) {
    // A row whose id is already there starts again at its own level; states of other ids are kept.
    for (const Row& row : rows) {
        std::erase_if(states, [&](const UpgradeState& state) { return state.id == row.id; });
        states.push_back({row.id, row.level});
    }
}

template <class... Managers>
void DestroyManagers() {
    (Managers::instance->DestroyObject(), ...);
}

}  // namespace

FoundationTest::FoundationTest()
    : remote(Install<FakeRemoteConfig>(platform.remoteConfig)),
      analytics(Install<RecordedAnalytics>(platform.analytics)),
      attribution(Install<RecordedAttribution>(platform.attribution)) {
    Scenes().Register(SceneNames::LOADING, [](Object&) {});
    // The member initialisers have installed the fakes by now, before these managers exist.
    AddUiManagers(Root());
    AddDataManagers(Root());
    Spawn<APIController>();
    Step();
    Data().LoadLocalData();
    Classifier().LoadData();
}

void FoundationTest::UseRestaurant(const RestaurantData& restaurant) {
    RestaurantProgress& progress = ProgressOf(restaurant.id);
    std::erase_if(progress.restaurantDatas, [&](const RestaurantData& old) { return old.id == restaurant.id; });
    progress.restaurantDatas.push_back(restaurant);
    // The new entry went to the end; sorting puts it back in its place by id.
    std::ranges::sort(progress.restaurantDatas, {}, &RestaurantData::id);
    ResetUpgrades(progress.gameData.machineStates, restaurant.machines);
    ResetUpgrades(progress.gameData.ingredientStates, restaurant.ingredients);
}

void FoundationTest::UseLevel(const LevelData& level) {
    remote.active[level.Id().TableKey()] = ToJson(level);
}

void FoundationTest::EnterLevel(const LevelData& level) {
    ProgressOf(level.chapter).currentChapter = level.chapter;
    // A copy, so later changes to the caller's level do not reach the game.
    Levels().currentLevel = std::make_shared<LevelData>(level);
}

void FoundationTest::Relaunch() {
    DestroyManagers<FirebaseServiceController, LevelDataController, PlayerClassifyController, DataController,
                    EventDataController>();
    Step();
    AddDataManagers(Root());
    Step();
}

}  // namespace sizzlyn
