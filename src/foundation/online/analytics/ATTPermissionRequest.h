#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// The moment, one frame after the start, at which a system that has a tracking-permission prompt shows it. This one
/// has none.
class ATTPermissionRequest final : public Component {
private:
    void OnStart() override { StartRoutine(Request()); }
    static Routine Request() { co_await NextFrame(); }
};

}  // namespace sizzlyn
