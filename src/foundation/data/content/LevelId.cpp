/*
 * Converts a level id to its table name and back, so {1, 7} and "level_1_7" match. A wrong prefix
 * or an unreadable pair gives nothing; the numbers' range is not checked.
 */
#include "foundation/data/content/LevelId.h"

#include <fmt/format.h>

#include "foundation/data/content/TableText.h"

namespace sizzlyn {
namespace {
constexpr std::string_view KEY_PREFIX = "level_";
}

std::string LevelId::TableKey() const {
    return fmt::format("{}{}_{}", KEY_PREFIX, chapter, id);
}

std::optional<LevelId> LevelId::FromTableKey(std::string_view key) {
    if (!key.starts_with(KEY_PREFIX)) return std::nullopt;
    const auto pair = TableText::ParsePair(key.substr(KEY_PREFIX.size()));
    if (!pair) return std::nullopt;
    return LevelId{pair->first, pair->second};
}

}  // namespace sizzlyn
