/*
 * Loads the settings for one restaurant's levels from a JSON file named after the plan's key.
 */
#include "tools/levels/Brief.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/json/Json.h"
#include "platform/storage/Files.h"

namespace sizzlyn {

Brief Brief::Of(const KitchenPlan& plan) {
    const std::string file = fmt::format("{}/{}.json", SIZZLYN_BRIEF_DIR, plan.key);
    std::string problem;
    // A missing file is read as an empty record, which leaves the defaults in place; the throw
    // below is for text that does not parse.
    const auto brief = FromJson<Brief>(Files::Read(file).value_or("{}"), &problem);
    if (!brief) throw std::runtime_error(fmt::format("{}: {}", file, problem));
    return *brief;
}

void Brief::ListFields(Fields& field) {
    field("seed", seed);
    field("difficulty", difficulty);
    field("gentleLevels", gentleLevels);
    field("lessons", lessons);
    field("firstReplayKey", firstReplayKey);
    field("firstUpgrades", firstUpgrades);
    field("firstUpgradesDue", firstUpgradesDue);
}

}  // namespace sizzlyn
