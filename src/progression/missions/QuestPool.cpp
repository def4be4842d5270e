/*
 * Turns a fixed table of missions into quest objects. A row joins an errand, which brings the
 * texts, the message and the kind of quest, with its own id, tier, threshold and pay. Progress is
 * not touched here; it starts at the defaults until the records are loaded.
 */
#include "progression/missions/QuestPool.h"

#include <fmt/format.h>

#include "progression/missions/QuestKinds.h"

namespace sizzlyn {
namespace {

/// Something to do, which several missions ask for in different amounts.
struct Errand {
    /// Its texts are "quest_KEY" and "quest_KEY_des".
    std::string_view key;
    // The quest subscribes to this message, so the kind that is made must be able to read its
    // values.
    TavroMessageType messageType;
    std::unique_ptr<Quest> (*make)();
};

// The settings are template arguments, so each instance is a plain function that a constexpr
// Errand can point to. Make<ItemQuest, ItemType::IceCream> passes that item type to the
// constructor.
template <class Kind, auto... SETTING>
std::unique_ptr<Quest> Make() {
    return std::make_unique<Kind>(SETTING...);
}

using enum TavroMessageType;
using Win = LevelQuest::Win;

constexpr Errand EARN{"earn", OnCoinChange, Make<CoinQuest>};
constexpr Errand SERVE{"serve", OnFoodServed, Make<CommonQuest>};
constexpr Errand ORDERS{"orders", OnOrderCompleted, Make<CommonQuest>};
constexpr Errand COMBOS{"combos", OnCombo3, Make<CommonQuest>};
// Both boosters share one message; the item type in the quest tells them apart.
constexpr Errand ICE_CREAM{"ice_cream", OnUseItem, Make<ItemQuest, ItemType::IceCream>};
constexpr Errand DOUBLE_COINS{"double_coins", OnUseItem, Make<ItemQuest, ItemType::Double_Coin>};
constexpr Errand WIN{"win", OnWinGame, Make<LevelQuest, Win::Any>};
constexpr Errand NO_BURN{"no_burn", OnWinGame, Make<LevelQuest, Win::NothingBurned>};
constexpr Errand NO_WASTE{"no_waste", OnWinGame, Make<LevelQuest, Win::NothingThrownAway>};
constexpr Errand NO_LEAVE{"no_leave", OnWinGame, Make<LevelQuest, Win::NobodyUnserved>};
// With false the quest adds up gold spent, with true it counts upgrades that reach the top level.
constexpr Errand BUY_MACHINES{"buy_machines", OnUpgradeMachine, Make<UpgradeQuest, false>};
constexpr Errand TOP_INGREDIENT{"top_ingredient", OnUpgradeIngredient, Make<UpgradeQuest, true>};

struct Mission {
    // Must be unique, as swaps leave out the current mission by its id.
    int id;
    int tier;
    /// Names the file of its progress, so it must never change.
    std::string_view name;
    Errand errand;
    // In the errand's own unit: 500 is gold for EARN, 60 is dishes for SERVE.
    int threshold;
    int gold;
};

// A tier with a single row could be drawn but never swapped.
constexpr Mission MISSIONS[] = {
    {101, 1, "Win 3 levels", WIN, 3, 100},
    {102, 1, "Serve 60 dishes", SERVE, 60, 100},
    {103, 1, "Earn 500 gold", EARN, 500, 100},
    {104, 1, "Complete 30 orders", ORDERS, 30, 100},
    {105, 1, "Use 2 ice creams", ICE_CREAM, 2, 120},

    {201, 2, "Burn nothing 4 times", NO_BURN, 4, 180},
    {202, 2, "Waste nothing 4 times", NO_WASTE, 4, 180},
    {203, 2, "Make 12 combos", COMBOS, 12, 180},
    {204, 2, "Spend 400 on machines", BUY_MACHINES, 400, 200},
    {205, 2, "Use 2 double coins", DOUBLE_COINS, 2, 200},

    {301, 3, "Lose nobody 6 times", NO_LEAVE, 6, 300},
    {302, 3, "Serve 200 dishes", SERVE, 200, 300},
    {303, 3, "Earn 1500 gold", EARN, 1500, 300},
    {304, 3, "Win 8 levels", WIN, 8, 320},
    {305, 3, "Top 1 ingredient", TOP_INGREDIENT, 1, 320},
};

}  // namespace

QuestPool MakeQuestPool() {
    QuestPool pool;
    for (const Mission& mission : MISSIONS) {
        // The reference is to the quest itself, not to the vector's element, so it stays valid
        // when the pool grows.
        Quest& quest = *pool.emplace_back(mission.errand.make());
        quest.name = quest.defaultName = quest.description = mission.name;
        quest.id = mission.id;
        quest.tier = mission.tier;
        quest.coinReward = mission.gold;
        quest.rewardThreshold = mission.threshold;
        // Missions 102 and 302 both get "quest_serve" and "quest_serve_des"; the description is
        // given the threshold when it is shown.
        quest.nameKey = fmt::format("quest_{}", mission.errand.key);
        quest.descriptionKey = quest.nameKey + "_des";
        quest.messageType = mission.errand.messageType;
    }
    return pool;
}

}  // namespace sizzlyn
