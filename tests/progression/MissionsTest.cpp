/*
 * Covers the daily missions from single quest kinds up to the panel in the menu. The quest kinds
 * are fed messages directly, and their files are compared as text. The fixture tests then enter
 * the menu, where missions are drawn or read back, and change them through the panel, broadcasts
 * or the clock. Their shared state is QuestController's activeQuests, whose index 0 to 2 is
 * normally tier 1 to 3.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/ui/bus/MessageManager.h"
#include "progression/missions/QuestController.h"
#include "progression/missions/QuestKinds.h"
#include "progression/missions/QuestMenuController.h"
#include "progression/missions/QuestPanelController.h"
#include "tests/progression/ProgressionTest.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using enum TavroMessageType;

// Sends the payloads under the message type that the quest itself listens for, so only the quest's
// own filter decides what counts.
int CountAfter(Quest&& quest, std::vector<std::vector<Message::Value>> payloads) {
    for (auto& payload : payloads) quest.Handle(Message(quest.messageType, std::move(payload)));
    return quest.count;
}

TEST(QuestKinds, CountOnlyWhatTheyAskFor) {
    using enum LevelQuest::Win;
    // The last three columns hold one, two and three zeros, so the expected counts 1, 2 and 3 show
    // which column a condition reads. Only the first row starts with 3, the value that fits
    // Mastered.
    const std::vector<std::vector<Message::Value>> wins{{3, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 2, 0}, {2, 1, 1, 4}};
    EXPECT_EQ(CountAfter(LevelQuest(Any), wins), 4);
    EXPECT_EQ(CountAfter(LevelQuest(NothingBurned), wins), 1);
    EXPECT_EQ(CountAfter(LevelQuest(NothingThrownAway), wins), 2);
    EXPECT_EQ(CountAfter(LevelQuest(NobodyUnserved), wins), 3);
    EXPECT_EQ(CountAfter(LevelQuest(Mastered), wins), 1);
    // Spending does not lower the count: 300 + 250 is 550, and the -1000 is passed over.
    EXPECT_EQ(CountAfter(CoinQuest(), {{300}, {-1000}, {250}}), 550);
    EXPECT_EQ(CountAfter(ItemQuest(ItemType::Pudding), {{ItemType::IceCream}, {ItemType::Pudding}}), 1);
    // With true the quest counts upgrades that reach level 3, here one of two; with false it adds
    // up the amounts, 500 + 1200.
    EXPECT_EQ(CountAfter(UpgradeQuest(true), {{2, 500}, {3, 1200}}), 1);
    EXPECT_EQ(CountAfter(UpgradeQuest(false), {{2, 500}, {3, 1200}}), 1700);
}

/// What a player's quest file holds, key by key and in this order. The file outlives versions of the game, so the text
/// itself is held to it, not what reading it back gives.
class QuestFile : public EngineTest {};

TEST_F(QuestFile, KeepsTheNamesAndTheOrderOfItsFields) {
    const auto filled = [](Quest&& quest) {
        quest.name = "Use 3 boosters";
        quest.id = 105;
        quest.tier = 2;
        quest.coinReward = 300;
        quest.rewardThreshold = 3;
        quest.count = 2;
        quest.tmpCount = 1;
        quest.isActivated = true;
        quest.nameKey = "quest_booster";
        quest.defaultName = "Boosters";
        quest.descriptionKey = "quest_booster_desc";
        quest.description = "Use {0} boosters";
        quest.messageType = OnUseItem;
        quest.SaveToJson();
        return Files::Read(quest.FilePath()).value_or("(no file)");
    };
    // The closing brace is left off because the derived kinds append their own field after these.
    // Enums are stored as numbers, OnUseItem as 13, so renumbering one would change the meaning of
    // files that players already have.
    constexpr std::string_view BASE =
        R"({"id":105,"tier":2,"coinReward":300,"rewardThreshold":3,"count":2,"tmpCount":1,"isClaimed":false,)"
        R"("isActivated":true,"nameKey":"quest_booster","defaultName":"Boosters","descriptionKey":"quest_booster_desc",)"
        R"("description":"Use {0} boosters","messageType":13)";

    EXPECT_EQ(filled(CommonQuest()), std::string(BASE) + "}");
    EXPECT_EQ(filled(ItemQuest(ItemType::Pudding)), std::string(BASE) + R"(,"itemType":101000})");
    EXPECT_EQ(filled(LevelQuest(LevelQuest::Win::NothingThrownAway)), std::string(BASE) + R"(,"questType":2})");
    EXPECT_EQ(filled(UpgradeQuest(true)), std::string(BASE) + R"(,"isLevelQuest":true})");
    EXPECT_TRUE(Files::Exists(Host().dataDir / "GameEvent/Quests/Use_3_boosters.quest"));
}

class Missions : public ProgressionTest {
protected:
    Missions() : ProgressionTest(21) { VisitMenu(game); }

    static QuestController& Quests() { return *QuestController::instance; }
    static Quest& Mission(int index) { return *Quests().activeQuests.at(index); }

    void OpenPanel() { game.TapAction("QuestMenuController::OnClickQuestBtn"); }
};

TEST_F(Missions, AreKeptAtElevenHoursAndDrawnAnewAtThirteen) {
    for (int index = 0; index < 3; ++index) EXPECT_EQ(Mission(index).tier, index + 1);
    const int id = Mission(2).id;
    Mission(2).count = 1;

    // A run that never reaches the menu must not touch the files.
    game.SetPaused(true);
    Relaunch(HOUR, Driver::Ending::Kill);
    // The two absences add up to 11 hours. The menu visit after them must not restart the period,
    // or the 2 hours that follow would not be enough for a new draw.
    Relaunch(10 * HOUR);
    VisitMenu(game);
    EXPECT_FALSE(Quests().newQuestActived);
    EXPECT_EQ(Mission(2).id, id);
    EXPECT_EQ(Mission(2).count, 1);

    Relaunch(2 * HOUR);
    VisitMenu(game);
    EXPECT_TRUE(Quests().newQuestActived);
    EXPECT_EQ(Mission(2).count, 0);
}

TEST_F(Missions, AnUnreadableFileCountsAsMissingAndAnEmptyTierIsLeftOut) {
    const Files::Path file = Mission(0).FilePath();
    // The search starts behind the data directory, whose own path may contain spaces.
    EXPECT_EQ(file.string().find(' ', game.DataDir().string().size()), std::string::npos);
    Relaunch(60);
    // Written after the old run has ended and before the menu is entered, which is when the
    // mission files are read.
    Files::Write(file, "{\"count\": ");
    std::erase_if(Quests().registerQuests, [](const auto& quest) { return quest->tier == 2 || quest->id > 301; });
    VisitMenu(game);
    OpenPanel();
    game.Advance(1);

    // With tier 2 gone, the remaining missions close up into the first two rows and the third row
    // stays hidden.
    EXPECT_EQ(Quests().activeQuests.size(), 2u);
    EXPECT_TRUE(Shows("Mission2"));
    EXPECT_FALSE(Shows("Mission2/VideoSwap") || Shows("Mission2/RubySwap") || Shows("Mission3"));
}

TEST_F(Missions, OneIsSwappedForAVideoAndThenForRubies) {
    const int first = Mission(1).id;
    OpenPanel();
    game.TapPath("Mission2/VideoSwap");
    WatchVideo(game);
    const int second = Mission(1).id;
    EXPECT_NE(second, first);

    Data().SetRuby(5);
    game.TapPath("Mission2/RubySwap");
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_NE(Mission(1).id, second);
    EXPECT_EQ(Mission(1).tier, 2);
}

TEST_F(Missions, ProgressIsToastedAndThreeClaimsOpenTheChestOnce) {
    int gold = Data().Gold();
    for (const Quest* quest : Quests().activeQuests) {
        const int first = quest->id == 105 ? ItemType::IceCream : 3;
        // Runs until the quest is done, so a quest kind that this payload cannot advance would
        // loop forever. Quest 105 needs an item id in first place; the others get 3. A win carries
        // 0 in second place, so that it also counts where nothing may be burned.
        while (!quest->IsCompleted())
            Broadcast(quest->messageType, {first, quest->messageType == OnWinGame ? 0 : 100, 0, 0});
        gold += quest->coinReward;
    }
    game.LoadScene("MainMenu");
    game.Advance(1.4);
    EXPECT_TRUE(Shows("MissionToast/Card/Tick"));
    game.Advance(1);
    DismissPopups(game);
    EXPECT_TRUE(Shows("Missions/Claimable"));

    OpenPanel();
    for (const char* claim : {"Mission1/Claim", "Mission2/Claim", "Mission3/Claim", "Chest/Claim"}) game.TapPath(claim);
    TakeReward();
    EXPECT_EQ(Data().Gold(), gold);
    EXPECT_NEAR(Data().UnlimitedEnergyDuration(), 30 * 60, 5);

    Relaunch(HOUR);
    VisitMenu(game);
    // The 13 hours pass while the menu is already open. Nothing is drawn anew then: the claimed
    // chest keeps its tick and the countdown stays at zero.
    JumpClock(12 * HOUR);
    OpenPanel();
    game.Advance(1);
    EXPECT_TRUE(Shows("Chest/Tick"));
    EXPECT_EQ(TextAt("Panel/Countdown/Text"), "0h 0m 0s");
}

TEST_F(Missions, TheTutorialWaitsUntilTheButtonCanBeSeen) {
    // Makes the tutorial count as not yet seen. The popups that open with the menu must hold it
    // back until they are dismissed.
    std::erase(Data().GetTutorialData(), QuestMenuController::TUTORIAL_ID);
    game.LoadScene("MainMenu");
    game.Advance(5);
    ASSERT_GT(UIController::instance->StackLenght(), 0);
    EXPECT_FALSE(Shows("FeatureHint"));

    DismissPopups(game);
    game.TapAction("FeatureHint::OnClickTut");
    EXPECT_TRUE(Find<QuestPanelController>());
    EXPECT_TRUE(UIController::instance->CanBack());
}

}  // namespace

}  // namespace sizzlyn
