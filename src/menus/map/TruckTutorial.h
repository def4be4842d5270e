#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// The tutorial that points at the ice-cream truck when it first comes to the map.
class TruckTutorial final : public Component {
public:
    static constexpr int ID = 102000;

    void OnClick();

private:
    void OnCreate() override;
};

}  // namespace sizzlyn
