#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// A sample listener that writes every in-house ad event to the console.
class KroAdsEventController final : public Component {
    void OnStart() override;
};

}  // namespace sizzlyn
