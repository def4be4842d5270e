#pragma once

#include "engine/scene/Component.h"
#include "foundation/ui/bus/Message.h"

namespace sizzlyn {

/// Turns what happens on the bus into progress in the achievements.
class AchivementTracker final : public Component, public IMessageHandle {
public:
    void Handle(const Message& message) override;

private:
    void OnStart() override;
};

}  // namespace sizzlyn
