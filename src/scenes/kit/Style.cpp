/*
 * Names the picture of a skin: "ui/button" in `Skin::Red` gives "ui/button_red".
 */
#include "scenes/kit/Style.h"

#include <array>

#include <fmt/format.h>

namespace sizzlyn::Kit {

std::string SkinArt(std::string_view family, Skin skin) {
    // In the order of `Skin`, whose value is the index.
    constexpr std::array NAMES{"green", "blue", "red", "gold", "purple", "grey", "cream"};
    return fmt::format("{}_{}", family, NAMES.at(static_cast<std::size_t>(skin)));
}

}  // namespace sizzlyn::Kit
