/*
 * Passes a reminder to the desktop's notification service through libnotify, which it initialises
 * at first need.
 */
#include "platform/desktop/DesktopBanner.h"

#include <libnotify/notify.h>

#include "platform/base/Log.h"

namespace sizzlyn {

void ShowDesktopBanner(const LocalNotification& notification) {
    // Once initialised, later calls skip `notify_init`; after a failure the next reminder tries
    // again.
    if (!notify_is_initted() && !notify_init("Sizzlyn")) return Log::Warning("The desktop shows no notifications");

    // The service reads the body as markup.
    g_autofree gchar* body = g_markup_escape_text(notification.text.c_str(), -1);
    NotifyNotification* banner = notify_notification_new(notification.title.c_str(), body, "sizzlyn");
    g_autoptr(GError) error = nullptr;
    if (!notify_notification_show(banner, &error))
        Log::Warning("A reminder was not shown: {}", error ? error->message : "no reason given");
    // The banner is released by hand, shown or not; `body` and `error` free themselves.
    g_object_unref(banner);
}

}  // namespace sizzlyn
