/*
 * Checks how built-in game tables, remotely published values and saved preferences combine into
 * the content the game uses. Tests put text into the fake remote, either as published values that
 * a fetch must bring in or directly as active ones, then ask the controllers to load and look at
 * what they answer. A table that cannot be used has to leave playable content behind. The last
 * test follows launch counting across simulated days instead.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/Host.h"
#include "foundation/data/FirebaseServiceController.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;
using ContentTest = FoundationTest;

constexpr double DAY = 86'400;

TEST_F(ContentTest, TheBuiltInTablesAreComplete) {
    ASSERT_EQ(Data().restaurantDatas.size(), std::size_t{MAX_RESTAURANT});
    EXPECT_EQ(Events().restaurantDatas.size(), 2u);
    int keysBefore = 0;
    // A restaurant may ask for no more keys than there are levels before it, so the first one has
    // to ask for none.
    for (const RestaurantData& restaurant : Data().restaurantDatas) {
        EXPECT_LE(restaurant.keyRequired, keysBefore) << restaurant.restaurantName << " could never be opened";
        keysBefore += restaurant.LevelCount();
    }
    EXPECT_THAT(Data().GetAllItemIds(), testing::UnorderedElementsAreArray(LevelDataController::itemArray));
    EXPECT_EQ(Levels().LoadAllLevels().size(), Levels().ListLevels().size());
    EXPECT_EQ(Levels().LoadAllEventsLevels().size(), Levels().ListEventLevels().size());
    EXPECT_FALSE(Data().CheckVersion());
}

TEST_F(ContentTest, BuiltInInterstitialsAreGentle) {
    ASSERT_EQ(Classifier().playerClassifyData.adsFullConditions.size(), 5u);
    for (const AdsFullCondition& condition : Classifier().playerClassifyData.adsFullConditions) {
        EXPECT_TRUE(condition.Chap >= 1 && condition.Level > Data().GetTotalLevelsPerRestaurant(1));
        EXPECT_EQ(condition.PauseCount, -1);
        EXPECT_GE(std::min(condition.WinCount, condition.FailCount), 4);
    }
}

TEST_F(ContentTest, RemoteValuesCountOnceFetchedAndActivated) {
    // "1.9" is read as a whole number and cut down, so IsShowMiniShop becomes 1, not 2.
    remote.published = {{"item_config", R"({"items":[{"id":7,"unlock":"1_1","cost":2}]})"},
                        {"showsale_ingame", "1.9"},
                        {"deviceid_data", R"({"deviceId":["", "tester"]})"}};
    remote.fetchStatus = FetchStatus::Failure;
    Advance(1);
    Data().LoadLocalData();
    EXPECT_EQ(Data().GetItemCost(7), -1);

    remote.fetchStatus = FetchStatus::Success;
    // The relaunch starts a new fetch, and the second that follows lets it finish before
    // LoadLocalData reads the values.
    Relaunch();
    Advance(1);
    Data().LoadLocalData();
    EXPECT_EQ(Data().GetItemCost(7), 2);
    EXPECT_EQ(Data().IsShowMiniShop, 1);
    EXPECT_FALSE(Data().IsTestUser());
    Data().SaveUserID("tester");
    EXPECT_TRUE(Data().IsTestUser());
}

TEST_F(ContentTest, AnUnusableRemoteTableGivesWayToTheBuiltInOne) {
    // The faults range from broken JSON to well-formed tables with impossible contents: an unlock
    // that is no chapter and level, too few thresholds or work times, no levels, an enormous level
    // count, and an id that differs from the one in the key.
    const std::pair<const char*, const char*> cases[] = {
        {"item_config", ""},
        {"item_config", "{\"items\":["},
        {"item_config", R"({"items":[{"id":7,"unlock":"soon"}]})"},
        {"player_classify_data", R"({"keyThresholds":[1]})"},
        {"res_config_51", R"({"id":51,"levelProgressLock":[]})"},
        {"res_config_51", R"({"id":51,"levelProgressLock":[2000000000]})"},
        {"res_config_51", R"({"id":51,"levelProgressLock":[5],"machines":[{"workTimes":[1]}]})"},
        {"res_config_51", R"({"id":3,"levelProgressLock":[5]})"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        // Assigning the whole map drops the previous case's entry, so one bad table is tested at a
        // time.
        remote.active = {{key, text}};
        Data().LoadLocalData();
        Classifier().LoadData();
        EXPECT_EQ(Data().GetAllItemIds().size(), 9u);
        EXPECT_FALSE(Classifier().GetAdsSettings().adsSettings.empty());
        EXPECT_EQ(Events().GetTotalLevelsPerRestaurant(51), 15);
    }
}

TEST_F(ContentTest, AVeryShortRemoteRestaurantEndsTheListOfEvents) {
    // Unlike the tables above, this one is not replaced by the built-in restaurant: 52 disappears
    // while 51 stays.
    remote.active["res_config_52"] = "{\"id\": 52}";
    Events().LoadData();
    EXPECT_TRUE(Events().GetRestaurantById(51));
    EXPECT_FALSE(Events().GetRestaurantById(52));
}

TEST_F(ContentTest, ALevelThatCouldNotBePlayedIsRefused) {
    // Replaces whole top-level fields of a good level and loads the result. A refused load must
    // also clear currentLevel, or the level accepted by an earlier call would still be found here.
    const auto loadsWith = [this](const char* change) {
        auto table = nlohmann::json::parse(ToJson(SampleLevel(40, 1)));
        table.update(nlohmann::json::parse(change));
        remote.active["level_40_1"] = table.dump();
        Levels().LoadLevel(40, 1);
        return Levels().currentLevel != nullptr;
    };
    EXPECT_TRUE(loadsWith(R"({"waves":["1","12_4","123","1","1","1"],"foodSpawnPercents":["0","1000_40-2000_5",""]})"));
    // Each change breaks one thing, such as an id that does not match the key, a speed of zero,
    // four waves, or an empty part between underscores.
    for (const char* change :
         {R"({"id":2})", R"({"key":0})", R"({"limit":[60,60]})", R"({"limit":"60"})", R"({"objectiveType":[1,1,4]})",
          R"({"customerSpeed":[2,2,0]})", R"({"waves":["1","1","1","1"]})", R"({"waves":["1","1","1__1"]})",
          R"({"waves":["1","1","5"]})", R"({"waves":["1","1","1111"]})", R"({"foodSpawnPercents":["","","1_x"]})"}) {
        EXPECT_FALSE(loadsWith(change)) << change;
    }
}

TEST_F(ContentTest, OnlyGetLevelDataKeepsALevel) {
    LevelData level = SampleLevel(40, 1);
    UseLevel(level);
    const LevelDataPtr first = Levels().GetLevelData(40, 1);
    level.key = 3;
    UseLevel(level);
    // The same pointer comes back although the content has changed, while LoadLevel reads the
    // level anew and sees key 3.
    EXPECT_EQ(Levels().GetLevelData(40, 1), first);
    Levels().LoadLevel(40, 1);
    EXPECT_EQ(Levels().currentLevel->key, 3);
}

TEST_F(ContentTest, ThePlayerStaysInATestGroupAfterTheRemoteKeyIsGone) {
    EXPECT_EQ(FirebaseServiceController::GetABtestingIndex(), "0");
    remote.active["ABtesting_data"] = "1";
    Data().LoadLocalData();
    // The group has to be stored by LoadLocalData, since nothing asks for it between loading and
    // clearing.
    remote.active.clear();
    EXPECT_EQ(FirebaseServiceController::GetABtestingIndex(), "1");
}

TEST_F(ContentTest, RetentionCountsEachNewDayOnce) {
    // The stored days_played runs one ahead of the reported one: the first call reports "1" and
    // leaves 2 for the next new day.
    const auto launchAfter = [this](double days) {
        Simulated(platform).clock.Advance(days * DAY);
        Relaunch();
        Advance(1);
        return std::tuple(analytics.properties["days_played"], analytics.properties["retent_type"],
                          Prefs().GetInt("days_played"));
    };
    Data().SetLevelState(1, 1, 3);
    engine.Quit();

    EXPECT_EQ(launchAfter(0), std::tuple("1", "0", 2));
    EXPECT_EQ(launchAfter(3), std::tuple("2", "3", 3));
    EXPECT_EQ(launchAfter(0.5), std::tuple("2", "3", 3));
    // These launches fall 4.5, 5.5, 6.5 and 7.5 days after the start, passing day seven once. The
    // day 3 event is not sent again.
    for (int day = 0; day < 4; ++day) launchAfter(1);
    EXPECT_THAT(attribution.events, ElementsAre("q7rt2w user_d3=1", "h3pz8e user_d7=1"));
}

}  // namespace
}  // namespace sizzlyn
