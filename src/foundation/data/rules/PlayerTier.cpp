/*
 * Keeps a window of the last five results and moves the tier by the unbroken run at its newest
 * end. RecordGameResult must come first, since CalculatePlayerTier judges what is at the back of
 * the list.
 */
#include "foundation/data/rules/PlayerTier.h"

#include <algorithm>

namespace sizzlyn {
namespace {

constexpr int BOOSTED_LOSSES_TO_DROP = 3;
constexpr int PLAIN_LOSSES_TO_STRUGGLE = 4;
constexpr int PLAIN_LOSSES_TO_NORMAL = 3;

template <class Test>
auto TrailingRun(const std::vector<GameResult>& results, Test counts) {
    return std::find_if_not(results.rbegin(), results.rend(), counts) - results.rbegin();
}

}  // namespace

void RecordGameResult(std::vector<GameResult>& results, bool isWin, bool isUseItem) {
    using enum GameResult;
    // A shorter list starts over as five None, so that stepping back five from the end stays
    // inside it.
    if (results.size() < GAME_RESULTS_KEPT) results.assign(GAME_RESULTS_KEPT, None);
    results.push_back(isWin ? (isUseItem ? WonWithBoosters : Won) : (isUseItem ? LostWithBoosters : Lost));
    results.erase(results.begin(), results.end() - GAME_RESULTS_KEPT);
}

PlayerTier CalculatePlayerTier(std::vector<GameResult>& results, PlayerTier tier) {
    using enum GameResult;
    const auto wins = TrailingRun(results, [](GameResult result) { return result >= Won; });
    if (wins >= GAME_RESULTS_KEPT) return PlayerTier::DoingWell;
    if (tier == PlayerTier::Struggling) return wins > 0 ? PlayerTier::Normal : tier;

    const bool isDoingWell = tier == PlayerTier::DoingWell;
    const auto boostedLosses = TrailingRun(results, [](GameResult result) { return result == LostWithBoosters; });
    const auto plainLosses = TrailingRun(results, [](GameResult result) { return result == Lost; });
    const int plainLossesToDrop = isDoingWell ? PLAIN_LOSSES_TO_NORMAL : PLAIN_LOSSES_TO_STRUGGLE;
    // Each run is of one kind: three boosted losses drop a tier, but two plain ones followed by a
    // boosted one do not.
    if (boostedLosses < BOOSTED_LOSSES_TO_DROP && plainLosses < plainLossesToDrop) return tier;

    // The newest loss stays and counts towards the next drop: after leaving DoingWell on plain
    // losses, three more reach Struggling. The run just found proves that the list is not empty.
    std::fill(results.begin(), results.end() - 1, None);
    return isDoingWell ? PlayerTier::Normal : PlayerTier::Struggling;
}

}  // namespace sizzlyn
