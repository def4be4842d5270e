#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Swallows the back key for as long as its object is active. For what covers the whole game and cannot be backed out
/// of, such as an ad or the loading screen.
class BackKeyBlocker final : public Component {};

}  // namespace sizzlyn
