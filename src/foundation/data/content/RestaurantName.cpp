/*
 * Events have fixed keys, winter_name for any but the first; other chapters put their number after
 * res_name_.
 */
#include "foundation/data/content/RestaurantName.h"

#include <fmt/format.h>

#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

std::string RestaurantNameKey(int chapter) {
    if (IsEventChapter(chapter)) return chapter == FIRST_EVENT_CHAPTER ? "festival_name" : "winter_name";
    return fmt::format("res_name_{}", chapter);
}

}  // namespace sizzlyn
