#pragma once

#include <string_view>
#include <vector>

#include "platform/notifications/Notifications.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"

namespace sizzlyn {

/// Keeps the pending reminders in a file of the data folder. It shows nothing itself.
class NotificationSchedule final : public INotifications {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";

    /// An unreadable file counts as an empty schedule.
    NotificationSchedule(const Files::Path& dataDir, const IClock& clock);

    void Replace(std::vector<LocalNotification> notifications) override;
    std::vector<LocalNotification> Pending() const override { return pending; }
    std::vector<LocalNotification> TakeDue() override;

private:
    void Save() const;

    Files::Path file;
    const IClock& clock;
    std::vector<LocalNotification> pending;
};

}  // namespace sizzlyn
