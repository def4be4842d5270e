#pragma once

#include <memory>
#include <vector>

#include "scenes/kitchens/KitchenPlan.h"

namespace CLI {
class App;
}

namespace sizzlyn {

/// Gives a command `--chapter` and `--jobs`. The list holds every kitchen, or once parsed only those asked for.
std::shared_ptr<std::vector<const KitchenPlan*>> AddChapterOptions(CLI::App& command);

}  // namespace sizzlyn
