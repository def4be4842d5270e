#include "foundation/online/account/DatabaseClient.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

using Total = DatabaseClient::Total;

/// A missing list is stored as an empty one, and no whole save has an empty one.
template <class State>
Total Sum(const std::vector<State>& states, int State::*field, std::string_view whenMissing) {
    if (states.empty()) {
        Log::Error("{}", whenMissing);
        return std::nullopt;
    }
    std::int64_t total = 0;
    for (const State& state : states) total += state.*field;
    return total;
}

std::array<Total, 7> MeasuresOf(const GameData& save) {
    return {save.xp,
            save.gold,
            save.ruby,
            DatabaseClient::GetTotalItem(save),
            DatabaseClient::GetTotalStars(save),
            DatabaseClient::GetTotalIngredientLevels(save),
            DatabaseClient::GetTotalMachineLevels(save)};
}

}  // namespace

DatabaseClient::Lead DatabaseClient::CompareData(const sizzlyn::GameData& other) const {
    const auto remote = MeasuresOf(GameData);
    const auto local = MeasuresOf(other);
    const auto isWhole = [](const auto& measures) { return std::ranges::all_of(measures, &Total::has_value); };
    if (!isWhole(remote) || !isWhole(local)) return NEITHER_LEADS;

    if (std::ranges::equal(local, remote, std::greater_equal())) return LOCAL_LEADS;
    if (std::ranges::equal(remote, local, std::greater_equal())) return REMOTE_LEADS;
    return NEITHER_LEADS;
}

Total DatabaseClient::GetTotalItem(const sizzlyn::GameData& save) {
    return Sum(save.itemStates, &ItemState::quantity, "Total Item=null");
}

Total DatabaseClient::GetTotalStars(const sizzlyn::GameData& save) {
    return Sum(save.levelStates, &LevelState::level, "Total star=null");
}

Total DatabaseClient::GetTotalIngredientLevels(const sizzlyn::GameData& save) {
    return Sum(save.ingredientStates, &IngredientState::level, "Total ingredient level =null");
}

Total DatabaseClient::GetTotalMachineLevels(const sizzlyn::GameData& save) {
    return Sum(save.machineStates, &MachineState::level, "Total machine level =null");
}

void DatabaseClient::ListFields(Fields& field) {
    field("ClientID", ClientID);
    field("DateTime", DateTime);
    field("GameData", GameData);
}

MergeDecision DecideMerge(const DatabaseClient& remote, const GameData& local) {
    if (remote.ClientID == DatabaseClient::NO_CLIENT) {
        Log::Info("data.ClientID == null");
        return MergeDecision::NoCloudCopy;
    }
    if (remote.ClientID == local.userID) {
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
