/*
 * Assembles the desktop's services into one Platform, which is built member by member and then
 * handed to the caller. The data folder from the options is shared by the preferences, the device
 * and the notifications, while the renderer comes from the caller's window.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <random>

#include "platform/desktop/DesktopDevice.h"
#include "platform/device/NoNativePreferences.h"
#include "platform/net/CurlHttp.h"
#include "platform/notifications/NotificationSchedule.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/SystemClock.h"

namespace sizzlyn {

Platform MakeDesktopPlatform(Window& window, const DesktopOptions& options) {
    Platform platform{.dataDir = options.dataDir, .random = Random(std::random_device{}()), .hasWindow = true};
    platform.clock = std::make_unique<SystemClock>();
    platform.preferences = std::make_unique<Preferences>(options.dataDir / DataFolder::PREFERENCES_FILE);
    platform.device = std::make_unique<DesktopDevice>(options.dataDir, options.needsNetwork);
    platform.nativePreferences = std::make_unique<NoNativePreferences>();
    // The clock is dereferenced here, so it must already have been made.
    platform.notifications = std::make_unique<NotificationSchedule>(options.dataDir, *platform.clock);
    platform.renderer = window.MakeRenderer();
    platform.fonts = MakeNotoFonts();
    platform.video = MakeFfmpegDecoder();
    platform.audio = OpenAudioOutput();
    platform.http = MakeCurlHttp();
    return platform;
}

}  // namespace sizzlyn
