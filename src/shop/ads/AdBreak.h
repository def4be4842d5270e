#pragma once

#include "engine/routine/Routine.h"
#include "foundation/ui/panels/UIView.h"

namespace sizzlyn {

/// Holds the music and the back key from the request for an ad until that ad has gone, or has failed to come. It goes
/// by what is on screen, since a request may end without any callback.
class AdBreak final : public UIView {
public:
    /// A little longer than the back end may take to choose a source.
    static constexpr float PATIENCE = 1.5f;

private:
    void OnCreate() override { StartRoutine(Hold()); }
    Routine Hold();
};

}  // namespace sizzlyn
