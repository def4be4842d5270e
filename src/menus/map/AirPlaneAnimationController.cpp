/*
 * Cycles the planes from idle through on and off and back, changing clip when its time is up,
 * while they are running and in view.
 */
#include "menus/map/AirPlaneAnimationController.h"

namespace sizzlyn {
namespace {

struct Phase {
    std::string_view clip;
    double seconds;
    std::string_view next;
};

constexpr Phase PHASES[]{
    {AirPlaneAnimationController::IDLE, 5, "on"}, {"on", 12, "off"}, {"off", 7, AirPlaneAnimationController::IDLE}};

/// How far along the map the airfield comes into view.
constexpr float IN_VIEW_FROM = 0.6f;

}  // namespace

void AirPlaneAnimationController::PlayAnimation(std::string_view name, bool loop) {
    currentAnim = name;
    timeStamp = Time::Now();
    planes->Play(name, loop);
}

void AirPlaneAnimationController::OnScrollValueChange(Vec2 value) {
    isVisible = value.x > IN_VIEW_FROM;
    // Each scroll in view restarts the current clip's wait.
    if (isVisible) timeStamp = Time::Now();
}

void AirPlaneAnimationController::OnUpdate() {
    if (!isPlanesRuning || !isVisible) return;
    // PlayAnimation resets timeStamp, so one pass does not run on into the next phase.
    for (const Phase& phase : PHASES)
        if (phase.clip == currentAnim && Time::Now() - timeStamp > phase.seconds) PlayAnimation(phase.next, false);
}

}  // namespace sizzlyn
