#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Shows how a game asks whether it is out of date.
class KroCheckUpdate final : public Component {
    void OnStart() override;
};

}  // namespace sizzlyn
