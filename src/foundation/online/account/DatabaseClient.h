#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/data/save/GameData.h"

namespace sizzlyn {

/// The cloud's copy of one player's save.
struct DatabaseClient {
    /// The `ClientID` of a record that was never filled.
    static constexpr std::string_view NO_CLIENT = "null";

    /// What `CompareData` answers.
    enum Lead { LOCAL_LEADS = -1, NEITHER_LEADS = 0, REMOTE_LEADS = 1 };

    std::string ClientID{NO_CLIENT};
    /// The save's `SaveTime` when the record was written.
    std::int64_t DateTime = 0;
    sizzlyn::GameData GameData;

    /// Which side is at least level with the other in experience, gold, rubies, boosters, wins and both kinds of
    /// upgrade. A tie goes to `other`, the local save. Neither leads when this record lacks a list.
    Lead CompareData(const sizzlyn::GameData& other) const;

    static std::int64_t GetTotalItem(const sizzlyn::GameData& save);
    static std::int64_t GetTotalStars(const sizzlyn::GameData& save);
    static std::int64_t GetTotalIngredientLevels(const sizzlyn::GameData& save);
    static std::int64_t GetTotalMachineLevels(const sizzlyn::GameData& save);

    void ListFields(Fields& field);
};

enum class MergeDecision {
    NoCloudCopy,  ///< Go on with the local save as it is.
    TakeCloud,
    KeepLocal,  ///< Under the signed-in user's id.
    AskPlayer,
};

/// Two copies of one account's save are judged by their age, the saves of two accounts by their progress.
MergeDecision DecideMerge(const DatabaseClient& remote, const GameData& local);

}  // namespace sizzlyn
