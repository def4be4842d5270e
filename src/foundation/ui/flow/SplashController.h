#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Leads from the first scenes to the login scene.
class SplashController final : public Component {
public:
    /// Leaves the splash for the login scene. The splash's animation calls it when it ends.
    void LoadSplashScene();
    /// For a scene that runs before the splash: shows that scene briefly, and then the splash.
    Routine DelayLoadLogin();
};

}  // namespace sizzlyn
