#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "scenes/kit/Place.h"

namespace sizzlyn {

class FeatureHint;

/// A spotlight of that size on `target`, with the chef saying `textKey` in a bubble at `speech`.
Template<FeatureHint> HintAt(Object& target, Vec2 holeSize, std::string_view textKey, const Kit::Place& speech);

}  // namespace sizzlyn
