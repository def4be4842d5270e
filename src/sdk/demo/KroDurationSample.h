#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/KroAnalytics.h"

namespace sizzlyn {

/// Shows how a task is timed: S starts it, C says that it can be finished and E finishes it.
class KroDurationSample final : public Component {
public:
    int currentLevel = 1;

    void LogTask(TaskQuestStatus status);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
};

}  // namespace sizzlyn
