#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// The tutorial that points at the airfield once a zone is completed.
class SwitchZoneBtn final : public Component {
public:
    void OnClick();

private:
    void OnCreate() override;
};

}  // namespace sizzlyn
