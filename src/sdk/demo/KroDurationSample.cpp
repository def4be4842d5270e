#include "sdk/demo/KroDurationSample.h"

#include "engine/Host.h"
#include "engine/input/InputRouter.h"
#include "platform/base/Log.h"
#include "sdk/analytics/DurationTrackers.h"

namespace sizzlyn {
namespace {

constexpr std::string_view TASK_NAME = "quest_1";
constexpr int TASK_PRIORITY = 1;

}  // namespace

void KroDurationSample::OnCreate() {
    Log::Info("{}", Host().dataDir.string());
}

void KroDurationSample::OnStart() {
    Host().device->SetTyping(true);  // Letter keys arrive only as typed text.
    Input().onText.Connect(*this, [this](const std::string& key) {
        if (key == "s" || key == "S") LogTask(TaskQuestStatus::start);
        if (key == "c" || key == "C") LogTask(TaskQuestStatus::candone);
        if (key == "e" || key == "E") LogTask(TaskQuestStatus::done);
    });
}

void KroDurationSample::OnAppPause(bool paused) {
    Log::Info("OnApplicationPause: {}", paused ? "True" : "False");
}

void KroDurationSample::LogTask(TaskQuestStatus status) {
    KroAnalytics::TaskQuestLog(currentLevel, TASK_NAME, TASK_PRIORITY, status, "", "", "");
    if (status == TaskQuestStatus::start) {
        Log::Info("Start Quest: {}", TASK_NAME);
    } else {
        Log::Info("Done Quest: {} - {}s", TASK_NAME, KroTaskQuestDuration::GetTaskDuration(TASK_NAME));
    }
}

}  // namespace sizzlyn
