#pragma once

#include "foundation/data/DataController.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/RecordedAnalytics.h"
#include "tests/support/SampleContent.h"

namespace sizzlyn {

/// The foundation's managers running in the empty scene, with the built-in content and a new player's save loaded.
/// A test brings its own kitchen and level, so that tuning the real ones cannot break it:
///
///     UseRestaurant(SampleRestaurant(2, {SampleMachine(1670)}, {SampleIngredient(16800)}));
///     EnterLevel(SampleLevel(2, 1));
class FoundationTest : public EngineTest {
protected:
    FoundationTest();

    static DataController& Data() { return *DataController::instance; }
    static EventDataController& Events() { return *EventDataController::instance; }
    static LevelDataController& Levels() { return *LevelDataController::instance; }
    static PlayerClassifyController& Classifier() { return *PlayerClassifyController::instance; }

    /// Stands in for the built-in restaurant of that id, main or event, until the content is next loaded.
    static void UseRestaurant(const RestaurantData& restaurant);
    /// Stands in for the built-in level, as a remote value.
    void UseLevel(const LevelData& level);
    /// Makes the level and its restaurant current, as the level selection would.
    static void EnterLevel(const LevelData& level);
    /// Has no effect in the first restaurant.
    static void SetTier(PlayerTier tier) { Data().gameData.playerTier = tier; }

    /// Ends the data managers as if the app were killed, and starts new ones on the same files, with no save loaded.
    void Relaunch();

    FakeRemoteConfig& remote;
    RecordedAnalytics& analytics;
    RecordedAttribution& attribution;
};

}  // namespace sizzlyn
