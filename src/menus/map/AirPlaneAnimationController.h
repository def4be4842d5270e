#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Skeleton.h"

namespace sizzlyn {

/// The airfield's aeroplanes, which take off and land while the player looks at them, once a flight has been offered.
class AirPlaneAnimationController final : public Component {
public:
    static constexpr std::string_view IDLE = "idle";

    Ref<Skeleton> planes;
    bool isPlanesRuning = false;

    void PlayAnimation(std::string_view name, bool loop);
    void OnScrollValueChange(Vec2 value);
    void Pause() { planes->timeScale = 0; }
    void Resume() { planes->timeScale = 1; }

private:
    void OnUpdate() override;

    std::string currentAnim{IDLE};
    double timeStamp = 0;
    bool isVisible = false;
};

}  // namespace sizzlyn
