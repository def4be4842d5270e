#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/data/StartupHooks.h"
#include "platform/notifications/Notifications.h"

namespace sizzlyn {

enum class PushNotificationType {
    None,
    package,
    Energ,
    IceCream,
    DailyMorning,
    DailyNight,
    DailyLogin,
    Next12hour,
    Next24Hour,
    Next72hour,
    Next48hour
};

enum class LocalNotificationType { None, Simple, Normal, Custom };

/// Schedules six reminders once in a run: three times of day and three later days. Something that the player is waiting
/// for takes the place of a reminder that is due within half an hour of it.
class PushNotification final : public Component, public INotificationStartup {
public:
    void SetUpNotification() override;

private:
    void SetUpAndroidNotification();
    /// The hours count from today's local midnight: `hoursWhenPassed` once the clock has reached `pushHour`.
    void SetPush(PushNotificationType slot, int hoursWhenPassed, int hoursOtherwise, int pushHour);
    /// Whether a specific reminder took the slot that is so many seconds away.
    bool AddPush(double time);
    /// Seconds from now; nothing when the player is not waiting for it.
    static std::optional<int> DueIn(PushNotificationType type);
    void GetTitleAndDescreptionSimple(int secondPush, int id, LocalNotificationType form, PushNotificationType type);

    /// The specific reminders that have no slot yet.
    std::vector<PushNotificationType> pushNotificationTypes;
    std::vector<LocalNotification> schedule;
    int countID = 0;
    bool hasInit = false;
};

}  // namespace sizzlyn
