#pragma once

#include <vector>

namespace sizzlyn {

/// How the last few levels went. Play is made easier for a player who struggles and harder for one who does well.
enum class PlayerTier { Struggling = -1, Normal = 0, DoingWell = 1 };

/// A value that depends on the tier.
template <class T>
struct ByTier {
    T struggling{};
    T normal{};
    T doingWell{};

    constexpr const T& operator[](PlayerTier tier) const {
        if (tier == PlayerTier::Struggling) return struggling;
        return tier == PlayerTier::DoingWell ? doingWell : normal;
    }
};

/// The codes in the save's record of the last results.
enum class GameResult { None = -1, Lost = 0, LostWithBoosters = 1, Won = 5, WonWithBoosters = 6 };

inline constexpr int GAME_RESULTS_KEPT = 5;
/// The first restaurant teaches the game: results there do not count, and nobody has a tier.
inline constexpr int FIRST_TIERED_CHAPTER = 2;

/// Drops the oldest result and appends the new one.
void RecordGameResult(std::vector<GameResult>& results, bool isWin, bool isUseItem);
/// The tier after the newest result. A drop forgets the earlier results, so that the next needs a fresh run of losses.
PlayerTier CalculatePlayerTier(std::vector<GameResult>& results, PlayerTier tier);

}  // namespace sizzlyn
