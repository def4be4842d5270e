/*
 * Works out picture names and checks them against a listing of the art folder. `Of` puts a key and
 * a part together and `Named` settles the upgrade level, while `Food` and `Icon` try several parts
 * in turn through `Of`.
 */
#include "scenes/kitchens/KitchenArt.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {

bool IsDrawn(std::string_view name) {
    // Listed once, at the first call, so a file added later is not found. The binary search needs
    // the list to be sorted.
    static const std::vector<std::string> FILES = Assets::List("art/kitchens");
    return std::ranges::binary_search(FILES, fmt::format("art/{}.svg", name));
}

std::string FirstDrawn(const KitchenArt& art, int id, std::initializer_list<std::string_view> parts, int level) {
    // The order of the parts outweighs the level: with `icon` and `bin_3` drawn, `Icon` at level 3
    // returns `icon`.
    for (const std::string_view part : parts)
        if (std::string name = art.Of(id, part, level); !name.empty()) return name;
    return {};
}

}  // namespace

std::string KitchenArt::Folder() const {
    return fmt::format("kitchens/{}", plan.key);
}

std::string KitchenArt::Named(std::string_view name, int level) const {
    const std::string first = fmt::format("{}/{}", Folder(), name);
    // Level 3 tries `_3`, then `_2`, then the bare name, which stands for level 1.
    for (; level > 1; --level)
        if (std::string upgraded = fmt::format("{}_{}", first, level); IsDrawn(upgraded)) return upgraded;
    return IsDrawn(first) ? first : std::string();
}

std::string KitchenArt::Of(int id, std::string_view part, int level) const {
    return Named(fmt::format("{}{}{}", plan.KeyOf(id), part.empty() ? "" : "_", part), level);
}

std::vector<std::string> KitchenArt::AtEachLevel(int id, std::string_view part) const {
    return {Of(id, part, 1), Of(id, part, 2), Of(id, part, 3)};
}

std::string KitchenArt::Food(int ingredientId, std::string_view look, int level) const {
    return FirstDrawn(*this, ingredientId, {look, "ready", ""}, level);
}

std::vector<std::string> KitchenArt::FoodAtEachLevel(int ingredientId, std::string_view look) const {
    return {Food(ingredientId, look, 1), Food(ingredientId, look, 2), Food(ingredientId, look, 3)};
}

std::string KitchenArt::Icon(int id, int level) const {
    return FirstDrawn(*this, id, {"icon", "bin", ""}, level);
}

}  // namespace sizzlyn
