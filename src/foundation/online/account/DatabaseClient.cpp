/*
 * Settles which save to go on with after a sign-in. `DecideMerge` first rules out a record that
 * was never filled, then compares times if both saves carry the same user id, and otherwise turns
 * to `CompareData`. That reduces each save to seven totals, and a side leads only if it is behind
 * in none of them.
 */
#include "foundation/online/account/DatabaseClient.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

// The member pointer picks which `int` of each state is added. The total is 64-bit so that a long
// list of large values does not overflow, and an empty list gives 0.
template <class State>
std::int64_t Sum(const std::vector<State>& states, int State::*field) {
    std::int64_t total = 0;
    for (const State& state : states) total += state.*field;
    return total;
}

// The two saves are compared position by position, so a new measure belongs here, where both sides
// get it in the same place.
std::array<std::int64_t, 7> MeasuresOf(const GameData& save) {
    return {save.xp,
            save.gold,
            save.ruby,
            DatabaseClient::GetTotalItem(save),
            DatabaseClient::GetTotalStars(save),
            DatabaseClient::GetTotalIngredientLevels(save),
            DatabaseClient::GetTotalMachineLevels(save)};
}

/// Logs each list that the cloud's save lacks. A missing list is stored as an empty one, and the local save, having
/// been fitted to the content, shows which ought not to be.
bool IsAListMissing(const GameData& remote, const GameData& local) {
    bool isNull = false;
    const auto check = [&](auto list, std::string_view complaint) {
        // A list that is empty on both sides is not a fault. There is no early exit between the
        // checks, so one call logs each list that is missing.
        if (!(remote.*list).empty() || (local.*list).empty()) return;
        Log::Error("{}", complaint);
        isNull = true;
    };
    check(&GameData::itemStates, "Total Item=null");
    check(&GameData::levelStates, "Total star=null");
    check(&GameData::ingredientStates, "Total ingredient level =null");
    check(&GameData::machineStates, "Total machine level =null");
    return isNull;
}

}  // namespace

DatabaseClient::Lead DatabaseClient::CompareData(const sizzlyn::GameData& other) const {
    // Without this check an empty list would total 0 and pass for lack of progress. `DecideMerge`
    // turns this answer into a question to the player.
    if (IsAListMissing(GameData, other)) return NEITHER_LEADS;

    const auto remote = MeasuresOf(GameData);
    const auto local = MeasuresOf(other);
    // With all else equal, local gold 500 and rubies 10 against remote 300 and 10 give
    // LOCAL_LEADS. With local rubies at 9, this test fails on rubies and the next on gold, so
    // neither leads.
    if (std::ranges::equal(local, remote, std::greater_equal())) return LOCAL_LEADS;
    if (std::ranges::equal(remote, local, std::greater_equal())) return REMOTE_LEADS;
    return NEITHER_LEADS;
}

std::int64_t DatabaseClient::GetTotalItem(const sizzlyn::GameData& save) {
    return Sum(save.itemStates, &ItemState::quantity);
}

std::int64_t DatabaseClient::GetTotalStars(const sizzlyn::GameData& save) {
    return Sum(save.levelStates, &LevelState::level);
}

std::int64_t DatabaseClient::GetTotalIngredientLevels(const sizzlyn::GameData& save) {
    return Sum(save.ingredientStates, &IngredientState::level);
}

std::int64_t DatabaseClient::GetTotalMachineLevels(const sizzlyn::GameData& save) {
    return Sum(save.machineStates, &MachineState::level);
}

void DatabaseClient::ListFields(Fields& field) {
    field("ClientID", ClientID);
    field("DateTime", DateTime);
    field("GameData", GameData);
}

MergeDecision DecideMerge(const DatabaseClient& remote, const GameData& local) {
    // Tested first, since the placeholder id would otherwise be taken for another account's.
    if (remote.ClientID == DatabaseClient::NO_CLIENT) {
        Log::Info("data.ClientID == null");
        return MergeDecision::NoCloudCopy;
    }
    if (remote.ClientID == local.userID) {
        // Equal times go to the cloud: a local 1000 against a remote 1000 takes the cloud's save,
        // a local 1001 keeps the local one.
        return local.SaveTime <= remote.DateTime ? MergeDecision::TakeCloud : MergeDecision::KeepLocal;
    }

    Log::Info("data.ClientID != gd.userID{} gd.userID {}", remote.ClientID, local.userID);
    switch (remote.CompareData(local)) {
        case DatabaseClient::REMOTE_LEADS: return MergeDecision::TakeCloud;
        case DatabaseClient::LOCAL_LEADS: return MergeDecision::KeepLocal;
        default: return MergeDecision::AskPlayer;
    }
}

}  // namespace sizzlyn
