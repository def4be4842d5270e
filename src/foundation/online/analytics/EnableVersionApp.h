#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Writes the app's version and the player's paying type on its object's label, and reports the player's class.
class EnableVersionApp final : public Component {
private:
    void OnStart() override { StartRoutine(ShowVersion()); }
    Routine ShowVersion();
};

}  // namespace sizzlyn
