#pragma once

#include <string>
#include <string_view>

#include "shop/packs/Packs.h"

namespace sizzlyn {

/// The packs as the shop's screens are built from them: the built-in contents, at the configured catalogue's prices.
class PriceList {
public:
    /// The catalogue id of a name such as "starterpack".
    static std::string IdOf(std::string_view name) { return "com.plonari.sizzlyn.games." + std::string(name); }

    /// Throws for an id that the built-in catalogue lacks.
    Pack At(std::string_view id) const;
    Pack Named(std::string_view name) const { return At(IdOf(name)); }
    /// One of a numbered series, counted from 0: ("ruby", 0) is "ruby1".
    Pack Numbered(std::string_view series, int index) const;

private:
    Packs builtIn = Packs::BuiltIn();
    Packs configured = Packs::Configured();
};

}  // namespace sizzlyn
