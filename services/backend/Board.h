#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/backend/BackEnd.h"

namespace sizzlyn {

/// The best scores of one round of one competition, as the caller sees them. The seed's rivals are on every board, so
/// that a lone player has someone to beat.
class Board {
public:
    struct Entry {
        std::string countryCode, country, userId, name, avatar;
        std::int64_t score = 0;
        bool isCaller = false;
    };

    Board(const BackEnd::Call& call, std::string name, std::int64_t round)
        : call(call), name(std::move(name)), round(round) {}

    /// Keeps the caller's best.
    void Submit(std::int64_t score) const;
    /// True once, for a caller who is on the board.
    bool Claim() const;
    bool CanClaim() const;

    /// Highest first.
    std::vector<Entry> Standings() const;
    Entry EntryOf(const std::string& player, std::int64_t score) const;

private:
    const BackEnd::Call& call;
    std::string name;
    std::int64_t round;
};

}  // namespace sizzlyn
