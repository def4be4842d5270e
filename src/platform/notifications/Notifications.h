#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/time/DateTime.h"

namespace sizzlyn {

/// A reminder that the system shows, with the app's icon, while the player is elsewhere.
struct LocalNotification {
    int id = 0;
    DateTime dueUtc;
    std::string title;
    std::string text;
    Color accent;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    /// Cancels all that is pending, also from earlier runs, and schedules these instead.
    virtual void Replace(std::vector<LocalNotification> notifications) = 0;
    virtual std::vector<LocalNotification> Pending() const = 0;

    /// For a system that does not keep the schedule itself: removes and answers what has fallen due.
    virtual std::vector<LocalNotification> TakeDue() { return {}; }
};

}  // namespace sizzlyn
