#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shop/packs/Packs.h"

namespace sizzlyn {

/// Decides which of a player class's six sale packs is on sale: two slots, each an origin pack and then two cheaper
/// variants. The packs' windows and whether they were taken live in the preferences.
class SaleRotation {
public:
    static constexpr int PACKS_A_SLOT = 3;
    static constexpr int PACK_COUNT = 2 * PACKS_A_SLOT;

    struct Sale {
        int index = 0;
        /// On the wall clock.
        double end = 0;
    };

    SaleRotation(std::array<std::string, PACK_COUNT> packIds, Packs catalogue)
        : packIds(std::move(packIds)), catalogue(std::move(catalogue)) {}

    /// The preference that holds the start of a pack's window.
    static std::string WindowKey(std::string_view packId) { return "time_stamp_" + std::string(packId); }

    float CycleTime() const;
    /// Starts the window of each pack that it reaches for the first time in a cycle.
    std::optional<Sale> Choose(float now) const;

private:
    /// A slot's variants drop out for good once any of its packs has been taken.
    bool TakesPart(int index) const;

    std::array<std::string, PACK_COUNT> packIds;
    Packs catalogue;
};

}  // namespace sizzlyn
