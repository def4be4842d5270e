#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/data/StartupHooks.h"
#include "tutorials/events/GameEvent.h"

namespace sizzlyn {

/// Keeps the tutorial events for as long as the app lives, and puts those still to come on the bus at start-up.
class EventManager final : public Component, public ITutorialStartup {
public:
    /// 1 once the events have been reset on this install.
    static constexpr std::string_view FIRST_TIME_INIT = "FirstTimeInitGameEvent";

    std::vector<std::unique_ptr<GameEvent>> registerEvents;

    /// Only the first call does anything.
    void InitiateGameEvent() override;

private:
    void OnStart() override;

    bool hasInit = false;
};

}  // namespace sizzlyn
