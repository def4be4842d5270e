/*
 * Builds a platform from simulated and real parts, and hands the simulated ones back under their
 * own types. The order of the steps matters, as later parts are given the folder, clock or device
 * set up before them.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/OnlineServices.h"
#include "platform/base/Crypto.h"
#include "platform/device/NoNativePreferences.h"
#include "platform/net/CurlHttp.h"
#include "platform/notifications/NotificationSchedule.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/storage/DataFolder.h"

namespace sizzlyn {

Platform MakeHeadlessPlatform(const HeadlessOptions& options) {
    DataFolder::Prepare(options.dataDir);
    // Hashing the seed gives the same id for the same seed.
    const std::string idFromSeed = Sha256Hex(std::to_string(options.seed)).substr(0, InstalledDevice::ID_DIGITS);

    Platform platform{.dataDir = options.dataDir, .random = Random(options.seed)};
    platform.clock = std::make_unique<SimulatedClock>(options.now);
    platform.preferences = std::make_unique<Preferences>(options.dataDir / DataFolder::PREFERENCES_FILE);
    platform.device = std::make_unique<SimulatedDevice>(options.dataDir, idFromSeed);
    platform.nativePreferences = std::make_unique<NoNativePreferences>();
    platform.notifications = std::make_unique<NotificationSchedule>(options.dataDir, *platform.clock);
    platform.renderer = MakeOffscreenRenderer(options.size);
    platform.fonts = MakeNotoFonts();
    platform.video = MakeFfmpegDecoder();
    platform.audio = std::make_unique<SimulatedAudio>();
    // Captures the device itself, which stays where it is on the heap when `platform` is moved,
    // and not `platform`, which is a local.
    platform.http = MakeCurlHttp({.isReachable = [&device = *platform.device] { return device.IsOnline(); }});
    AddOnlineServices(platform, {.cloudUrl = options.cloudUrl});
    return platform;
}

SimulatedParts Simulated(const Platform& platform) {
    // A cast to a reference throws `std::bad_cast` on another type. The references point into
    // `platform` and must not outlive its parts.
    return {dynamic_cast<SimulatedClock&>(*platform.clock), dynamic_cast<SimulatedDevice&>(*platform.device),
            dynamic_cast<SimulatedAudio&>(*platform.audio)};
}

}  // namespace sizzlyn
