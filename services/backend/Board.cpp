#include "services/backend/Board.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "services/backend/RouteGroups.h"

namespace sizzlyn {

void Board::Submit(std::int64_t score) const {
    call.db.Execute(
        "INSERT INTO scores (board, round, player, score) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
        {name, round, call.player, score});
}

bool Board::Claim() const {
    return call.db.Execute("UPDATE scores SET claimed = 1 WHERE board = ? AND round = ? AND player = ? AND NOT claimed",
                           {name, round, call.player}) > 0;
}

bool Board::CanClaim() const {
    const auto row = call.db.First("SELECT 1 FROM scores WHERE board = ? AND round = ? AND player = ? AND NOT claimed",
                                   {name, round, call.player});
    return row.has_value();
}

std::vector<Board::Entry> Board::Standings() const {
    std::vector<Entry> standings;
    for (const auto& [id, rival] : call.seed.at("rivals").items()) {
        standings.push_back({rival.at("countryCode"), rival.at("country"), id, rival.at("name"), rival.at("avatar"),
                             rival.at("score")});
    }
    for (const auto& row : call.db.Query(
             "SELECT player, score FROM scores WHERE board = ? AND round = ? ORDER BY rowid", {name, round})) {
        standings.push_back(EntryOf(row.Text(0), row.Integer(1)));
    }
    std::ranges::stable_sort(standings, std::greater(), &Entry::score);
    return standings;
}

Board::Entry Board::EntryOf(const std::string& player, std::int64_t score) const {
    const auto rowField = [&](std::string_view property) {
        std::string text = TextProperty(call.db, player, property);
        std::erase(text, '|');  // It would shift the fields of the player's row.
        return text;
    };
    const nlohmann::json& home = call.seed.at("home");
    return {home.at("countryCode"), home.at("country"), player, rowField("name"), rowField("avatar"), score,
            player == call.player};
}

}  // namespace sizzlyn
