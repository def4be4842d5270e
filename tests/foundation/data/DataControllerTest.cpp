/*
 * Exercises the controller that owns the player's save, from the first launch to spending, energy
 * and rank. Most tests change the state in memory, let simulated time pass and read the file back,
 * because ordinary writes are delayed and gathered. Others feed damaged or extreme saves through
 * the getters that turn saved numbers into table positions. Components spawned by the tests record
 * start-up calls and bus messages.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/LoginType.h"
#include "foundation/data/StartupHooks.h"
#include "foundation/data/save/SaveStream.h"
#include "foundation/ui/bus/MessageManager.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

class DataControllerTest : public FoundationTest {
protected:
    // The scenes get empty builders so that loading can open them by name. The wait is longer than
    // the write delay of a tenth of a second, so a write left from launch is finished before a
    // test begins.
    DataControllerTest() {
        for (const char* scene : {"MainMenu", "Restaurant19_1"}) Scenes().Register(scene, [](Object&) {});
        Advance(0.2);
    }

    // Parses the file again at each call, so a test cannot mistake the state in memory for a
    // finished write. value() throws if no save can be read.
    static GameData OnDisk() { return SaveFile(Data().DataPath()).Load<GameData>().value(); }

    std::string SceneAfterLoading() {
        Data().LoadData();
        Advance(2);
        return Scenes().ActiveName();
    }
};

// Implements all three start-up interfaces in one component, so a single list shows the order in
// which they are called.
struct Features : Component, IAdsStartup, ITutorialStartup, INotificationStartup {
    std::vector<std::string> calls;

    void InitAds() override { calls.push_back("ads"); }
    void InitiateGameEvent() override { calls.push_back("tutorials"); }
    void SetUpNotification() override { calls.push_back("notifications"); }
};

struct Listener : Component, IMessageHandle {
    /// The payload, and the gold at that moment.
    std::vector<std::pair<int, int>> heard;

    // Reading the gold during the call shows whether the message goes out before or after the
    // change.
    void Handle(const Message& message) override {
        heard.emplace_back(message.IntAt(0), DataController::instance->Gold());
    }
};

TEST_F(DataControllerTest, OnlyTheFirstLaunchOpensTheWalkThrough) {
    EXPECT_EQ(SceneAfterLoading(), "Restaurant19_1");
    EXPECT_EQ(Data().currentChapter, 1);
    // The tutorial is already recorded on disk when the scene has opened, so the relaunch finds it
    // and goes to the menu.
    EXPECT_THAT(OnDisk().completedTutorials, ElementsAre(111111));
    Relaunch();
    EXPECT_EQ(SceneAfterLoading(), "MainMenu");
}

TEST_F(DataControllerTest, StartUpReadiesTheFeaturesAndForgetsYesterdaysSpending) {
    const Features& features = Spawn<Features>();
    Data().gameData.IapDaily = 3;
    // With today's number stored, the first PrepareGameData sees no new day and keeps the 3. After
    // the jump of one day the numbers differ and the spending is cleared.
    Prefs().SetInt("day_of_year", platform.clock->LocalNow().DayOfYear());
    Data().PrepareGameData();
    EXPECT_THAT(features.calls, ElementsAre("ads", "tutorials", "notifications"));
    EXPECT_EQ(Data().gameData.IapDaily, 3);

    Simulated(platform).clock.JumpWallClock(86'400);
    Data().PrepareGameData();
    EXPECT_EQ(Data().gameData.IapDaily, 0);
}

TEST_F(DataControllerTest, TheWriteComesAMomentLaterEvenInAFrozenGame) {
    // At scale 0 game time stands still, so the write delay has to run on unscaled time.
    Time::SetScale(0);
    Data().SaveData(false);
    // The gold changes after the save was requested and still reaches the file: the state is taken
    // when the write happens, not when it is asked for.
    Data().SetGold(7);
    Advance(0.05);
    EXPECT_EQ(OnDisk().gold, 0);
    Advance(0.05);
    EXPECT_EQ(OnDisk().gold, 7);
    EXPECT_EQ(OnDisk().SaveTime, platform.clock->LocalNow().ticks);
}

TEST_F(DataControllerTest, APendingWriteIsNotLostToAPauseAReloadOrQuitting) {
    // No time passes between request and interruption, so each of these has to write by itself.
    // The reload must write before it reads, or it would bring back the old gold.
    const std::function<void()> interruptions[] = {[this] { engine.SetPaused(true); }, [] { Data().LoadLocalData(); },
                                                   [this] { engine.Quit(); }};
    int gold = 0;
    for (const auto& interrupt : interruptions) {
        Data().SetGold(++gold);
        Data().SaveData(false);
        interrupt();
        EXPECT_EQ(OnDisk().gold, gold);
    }
}

TEST_F(DataControllerTest, NothingIsWrittenBeforeTheSaveIsLoaded) {
    const auto before = Files::Read(Data().DataPath());
    Relaunch();
    // The state in memory is not the player's yet; writing it now would replace the real save. The
    // wait covers the delayed write and Quit covers the one made on leaving.
    Data().SaveData(false);
    Advance(0.2);
    engine.Quit();
    EXPECT_EQ(Files::Read(Data().DataPath()), before);
}

TEST_F(DataControllerTest, TheCloudsCopyIsWrittenAtOnceWithItsOwnStamp) {
    GameData copy;
    copy.SaveTime = 42;
    // This overload takes a whole save, writes it without delay and leaves SaveTime at 42, whereas
    // the delayed write stamps the current time.
    Data().SaveData(copy);
    EXPECT_EQ(OnDisk().SaveTime, 42);
}

TEST_F(DataControllerTest, StartingOverKeepsOnlyTheAccount) {
    for (const LoginType login : {LoginType::SignedIn, LoginType::Guest}) {
        SetLoginType(login);
        // The id is set again on each round, so the guest round starts with something to lose.
        Data().SaveUserID("ada");
        Data().SetGold(500);
        Data().ResetAllData();
        Advance(2);
        EXPECT_EQ(OnDisk().gold, 0);
        EXPECT_EQ(OnDisk().userID, login == LoginType::SignedIn ? "ada" : "");
    }
}

TEST_F(DataControllerTest, ADamagedSaveIsKeptAndAFreshOneStarts) {
    Files::Write(Data().DataPath(), "damaged");
    Data().LoadLocalData();
    errors.Expect("Cannot read");
    Advance(0.2);
    EXPECT_EQ(OnDisk().energy, MAX_ENERGY);
    // Reads each file in the folder and counts those that still hold the damaged text. The save
    // path has a fresh save by now, so the one match is a copy set aside.
    EXPECT_EQ(std::ranges::count(Files::List(dataDir.Path()), "damaged", Files::Read), 1);
}

/// A save with something in every list, small enough to damage at every byte.
GameData SmallSave() {
    GameData save({{{.id = ItemType::Pudding}}}, {SampleRestaurant(2, {SampleMachine(10)}, {SampleIngredient(20)})},
                  {{2, 1}}, 857206800.25);
    save.restaurantRewardRecords = save.completedTutorials = {1};
    save.achivementDatas.ListAchivementData = {{"first"}};
    return save;
}

/// Goes through everything that turns a saved number into an index.
void PlayOn(DataController& data) {
    const LevelData level = SampleLevel(2, 1);
    data.currentChapter = 2;
    // The accepted values are the three columns of the sample tables. Whatever number the save
    // holds, a getter has to land on one of them.
    EXPECT_THAT(level.Objective(), testing::AnyOf(10, 20, 30));
    EXPECT_THAT(data.GetMachineCount(10), testing::AnyOf(1, 2, 3));
    EXPECT_THAT(data.GetIngredientValue(20), testing::AnyOf(3, 4, 5));
    EXPECT_THAT(data.GetNextLevel(2), testing::AnyOf(1, 2, 3, 4, 5));
    EXPECT_TRUE(data.Rank() >= 0 && data.Rank() <= 5);
    EXPECT_TRUE(data.Energy() >= 0 && data.Energy() <= 5);
    EXPECT_GE(data.Level(), 1);
    // From here on nothing is compared; the calls only have to get through with whatever the save
    // contains.
    data.AddIapDaily(1);
    data.AddUnlimitedEnergy(1);
    data.AddGold(1);
    data.UseItem(ItemType::Pudding, 1);
    data.HasRestaurantRewarded(2);
    data.gameData.SaveGameResult(false, false);
}

TEST_F(DataControllerTest, ASaveCutAnywhereIsRefusedAndOneWithAnyByteChangedIsRefusedOrPlayable) {
    UseRestaurant(SampleRestaurant(2, {SampleMachine(10)}, {SampleIngredient(20)}));
    const std::string whole = SaveStream::Wrap(ToJson(SmallSave()));
    int playable = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Covers every shorter prefix, including the empty one at position 0.
        ASSERT_FALSE(SaveStream::Unwrap(std::string_view(whole).substr(0, at))) << at;
        for (const char byte : {'\0', '-', '9', 'e', '"', '\xFF'}) {
            std::string bytes = whole;
            bytes[at] = byte;
            const auto json = SaveStream::Unwrap(bytes);
            // A changed byte may be caught by the wrapper or by the parser. If it passes both, the
            // save has to be playable.
            const auto save = json ? FromJson<GameData>(*json) : std::nullopt;
            if (!save) continue;
            SCOPED_TRACE(*json);
            Data().gameData = *save;
            // Merges as loading does, but with no restaurants, so missing machine and ingredient
            // states are not filled in and PlayOn has to cope without them.
            Data().gameData.UpdateGameData(Data().itemsData, {}, {{2, 1}});
            PlayOn(Data());
            ++playable;
        }
    }
    // Guards against a loop in which all saves are refused and PlayOn never runs.
    EXPECT_GT(playable, 0);
}

TEST_F(DataControllerTest, WildValuesInASaveStayInsideTheTables) {
    UseRestaurant(SampleRestaurant(2, {SampleMachine(10)}, {SampleIngredient(20)}));
    // 0 and 4 lie just outside the upgrade levels 1 to 3. The two limits would expose overflow,
    // for instance when PlayOn adds 1 gold to the largest int.
    for (const int wild : {std::numeric_limits<int>::min(), -1, 0, 4, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(wild);
        // A reference to the live state: the assignments below change what the controller itself
        // reads, starting from a new small save each round.
        GameData& save = Data().gameData = SmallSave();
        save.xp = save.gold = save.rank = save.energy = save.unlimitedEnergyTime = wild;
        save.machineStates[0].level = save.ingredientStates[0].level = save.levelStates[0].level = wild;
        save.itemStates[0].quantity = wild;
        save.gameResultRecords = {static_cast<GameResult>(wild)};
        PlayOn(Data());
    }
}

TEST_F(DataControllerTest, GoldAndBoostersAreAnnouncedOnTheBus) {
    Listener& listener = Spawn<Listener>();
    Subscribe(TavroMessageType::OnCoinChange, listener);
    Subscribe(TavroMessageType::OnUseItem, listener);
    int changes = 0;
    Data().onDataChange.Connect(listener, [&] { ++changes; });

    Data().SetGold(50);
    Data().SetGold(20);
    Data().SetRuby(3);
    Data().AddItem(ItemType::Pudding, 1);
    Data().UseItem(ItemType::Pudding, 2);
    Data().UseItem(5, 1);

    using Heard = std::pair<int, int>;
    // The payload for coins is the difference, sent before the change: going from 50 to 20 sends
    // -30 while Gold() still says 50. For boosters it is the item id, sent even for item 5, which
    // was never added. Using two puddings with one in stock leaves 0.
    EXPECT_THAT(listener.heard, ElementsAre(Heard(50, 0), Heard(-30, 50), Heard(ItemType::Pudding, 20), Heard(5, 20)));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 0);
}

TEST_F(DataControllerTest, TheEnergyTimerRestartsOnAGainOrOnLeavingFull) {
    // Energy before, value set, value stored, and whether the timer restarts. Setting 9 at a full
    // 5 stores 5 yet restarts, so the requested value counts as a gain before it is limited.
    const std::tuple<int, int, int, bool> cases[] = {
        {5, 4, 4, true}, {3, 2, 2, false}, {2, 3, 3, true}, {5, 9, 5, true}, {1, -1, 0, false}};
    for (const auto& [before, value, stored, restarts] : cases) {
        Data().gameData.energy = before;
        // A stamp of 0 makes a timer that was left alone easy to tell from one restarted now.
        Data().SetEnergyTimeStamp(0);
        Data().SetEnergy(value);
        EXPECT_EQ(Data().EnergyTimeStamp(), restarts ? WallClock::Now() : 0) << before << " to " << value;
        Advance(0.2);
        EXPECT_EQ(OnDisk().energy, stored);
    }
}

TEST_F(DataControllerTest, UnlimitedEnergyAddsUpFromItsFirstStamp) {
    SimulatedClock& clock = Simulated(platform).clock;
    Data().AddUnlimitedEnergy(30);
    clock.Advance(60);
    Data().AddUnlimitedEnergy(30);
    // Twice 30 minutes make 3600 seconds from the first stamp. This is second 3599.5 and the next
    // step 3600.5; a new stamp at the second purchase would have lasted until 3660.
    clock.Advance(3539.5);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    clock.Advance(1);
    EXPECT_FALSE(Data().IsUnlimitedEnergy());
}

TEST_F(DataControllerTest, SpendingRaisesTheRankAndWatchingVideosLowersIt) {
    struct Case {
        int rank, watched;
        float spent;
        int newRank;
        float carried;
    };
    // Spending that raises the rank is used up, and 5 lifts rank 0 straight to 2. Too small an
    // amount, like 0.5, stays in IapDaily. More than 20 videos cost a rank if spending does not
    // raise it: 20 keeps rank 3, 21 makes it 2.
    const Case cases[] = {{0, 0, 0.5f, 0, 0.5f}, {0, 0, 0.99f, 1, 0}, {0, 0, 5, 2, 0}, {2, 0, 5, 3, 0},
                          {5, 0, 60, 5, 0},      {3, 20, 1, 3, 1},    {3, 21, 1, 2, 1}};
    for (const Case& given : cases) {
        Data().SetRank(given.rank);
        Data().gameData.IapDaily = 0;
        Prefs().SetInt("total_watched_ads", given.watched);
        Data().AddIapDaily(given.spent);
        EXPECT_EQ(std::pair(Data().Rank(), Data().gameData.IapDaily), std::pair(given.newRank, given.carried));
    }
}

}  // namespace
}  // namespace sizzlyn
