#pragma once

#include "platform/notifications/Notifications.h"

namespace sizzlyn {

/// Shows a reminder now, through the desktop's notification service. Where there is none, it only logs a warning.
void ShowDesktopBanner(const LocalNotification& notification);

}  // namespace sizzlyn
