#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// Remembers the scale at which its button rests.
class ButtonScaler final : public Component {
public:
    Vec2 OriginScale() const { return originScale; }
    void OnClick() {}

private:
    void OnStart() override { originScale = Owner().scale; }

    Vec2 originScale{1};
};

}  // namespace sizzlyn
