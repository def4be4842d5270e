/*
 * Checks which side DecideMerge picks when a cloud save meets a local one. Saves of different
 * accounts are compared by progress, measure by measure, while saves of one account are compared
 * by time alone. SomeSave gives both sides the same start, and each test then changes just what
 * should tip the decision.
 */
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "foundation/online/account/DatabaseClient.h"
#include "tests/support/ErrorLog.h"

namespace sizzlyn {
namespace {

// No list is left empty, since an empty one makes the decision fall to the player.
GameData SomeSave() {
    GameData save;
    save.itemStates = {{1, 2}, {2, 0}};
    save.levelStates = {{1, 1, 1}, {1, 2, 0}};
    save.ingredientStates = save.machineStates = {{1, 1}, {2, 1}};
    return save;
}

MergeDecision BetweenAccounts(const GameData& remote, const GameData& local) {
    return DecideMerge({"other", 0, remote}, local);
}

TEST(MergeDecisionTest, BetweenAccountsASideWinsOnlyWhenItIsBehindInNothing) {
    // Each entry raises a single measure. The item goes to INT_MAX next to another item's 2, so a
    // total kept in an int would overflow.
    const std::function<void(GameData&)> gains[] = {
        [](GameData& save) { ++save.xp; },
        [](GameData& save) { ++save.gold; },
        [](GameData& save) { ++save.ruby; },
        [](GameData& save) { save.itemStates[1].quantity = INT_MAX; },
        [](GameData& save) { ++save.levelStates[1].level; },
        [](GameData& save) { ++save.ingredientStates[1].level; },
        [](GameData& save) { ++save.machineStates[1].level; },
    };
    const auto ahead = [&](std::size_t measure) {
        GameData save = SomeSave();
        gains[measure](save);
        return save;
    };

    EXPECT_EQ(BetweenAccounts(SomeSave(), SomeSave()), MergeDecision::KeepLocal);
    for (std::size_t i = 0; i < std::size(gains); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BetweenAccounts(ahead(i), SomeSave()), MergeDecision::TakeCloud);
        EXPECT_EQ(BetweenAccounts(SomeSave(), ahead(i)), MergeDecision::KeepLocal);
        // Each side leads in one measure, so neither is ahead in everything; the last measure is
        // paired with the first.
        EXPECT_EQ(BetweenAccounts(ahead(i), ahead((i + 1) % std::size(gains))), MergeDecision::AskPlayer);
    }
}

TEST(MergeDecisionTest, ASaveThatLacksAListNeverWinsOrLosesUnasked) {
    ErrorLog errors;
    GameData damaged = SomeSave();
    damaged.levelStates.clear();
    EXPECT_EQ(BetweenAccounts(damaged, SomeSave()), MergeDecision::AskPlayer);
    errors.Expect("Total star=null");
}

TEST(MergeDecisionTest, WithinAnAccountTheLaterSaveWinsAndATieGoesToTheCloud) {
    GameData local = SomeSave();
    local.userID = "ann";
    local.SaveTime = 100;
    // More gold than the cloud's save has, yet at equal times the cloud wins: progress does not
    // count here.
    local.gold = 999;
    EXPECT_EQ(DecideMerge({"ann", 99, SomeSave()}, local), MergeDecision::KeepLocal);
    EXPECT_EQ(DecideMerge({"ann", 100, SomeSave()}, local), MergeDecision::TakeCloud);
    EXPECT_EQ(DecideMerge({}, local), MergeDecision::NoCloudCopy);
}

}  // namespace
}  // namespace sizzlyn
