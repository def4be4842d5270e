/*
 * Resets the tutorial events once per install, and on the first InitiateGameEvent loads each one
 * and registers those not yet completed.
 */
#include "tutorials/events/EventManager.h"

#include <utility>

#include "engine/Host.h"

namespace sizzlyn {

void EventManager::OnStart() {
    if (Prefs().GetInt(FIRST_TIME_INIT) != 0) return;
    for (const auto& event : registerEvents) event->Reset();
    Prefs().SetInt(FIRST_TIME_INIT, 1);
}

void EventManager::InitiateGameEvent() {
    if (std::exchange(hasInit, true)) return;
    for (const auto& event : registerEvents) {
        // Unsubscribing first means that an event which then loads as completed is not left on the
        // bus.
        event->UnRegister();
        event->LoadFromJson();
        if (!event->isCompleted) event->Register();
    }
}

}  // namespace sizzlyn
