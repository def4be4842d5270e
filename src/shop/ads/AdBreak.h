#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

/// Holds the music from the request for an ad until that ad has gone, or has failed to come. It goes
/// by what is on screen, since a request may end without any callback.
class AdBreak final : public Component {
public:
    /// A little longer than the back end may take to choose a source.
    static constexpr float PATIENCE = 1.5f;

private:
    void OnCreate() override { StartRoutine(Hold()); }
    Routine Hold();
};

}  // namespace sizzlyn
