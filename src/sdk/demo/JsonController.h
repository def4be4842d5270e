#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Writes the same kind of data with both JSON writers, to compare them.
class JsonController final : public Component {
    void OnStart() override;
};

}  // namespace sizzlyn
