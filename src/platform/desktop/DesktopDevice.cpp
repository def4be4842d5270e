/*
 * Answers questions about a Linux desktop and carries out the game's requests to it, through
 * system calls and SDL. Names, language and connection are asked for afresh on each call, while
 * the rumble hardware is opened at the first vibration and then kept.
 */
#include "platform/desktop/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/base/Crypto.h"
#include "platform/base/Log.h"
#include "platform/sdl/Sdl.h"

namespace sizzlyn {
namespace {

constexpr float RUMBLE_STRENGTH = 0.5f;
constexpr Uint32 RUMBLE_MILLISECONDS = 120;

utsname SystemName() {
    utsname name{};
    // Should this fail, the zeroed fields read as empty texts.
    uname(&name);
    return name;
}

bool LeadsOffThisMachine(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    // Loopback is left out because it runs even on a machine without a network.
    return hasAddress && link.ifa_flags & IFF_RUNNING && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

// The order of the fields matters: each is initialised from the one before, and they are destroyed
// in reverse, the haptic device before its subsystem.
struct DesktopDevice::Rumble {
    Sdl::Subsystem subsystem{SDL_INIT_HAPTIC};
    Sdl::Owned<SDL_Haptic, SDL_HapticClose> haptic{subsystem.IsRunning() ? SDL_HapticOpen(0) : nullptr};
    bool isReady = haptic && SDL_HapticRumbleInit(haptic.get()) == 0;
};

// Each random byte becomes two hex digits, hence half as many bytes as digits.
DesktopDevice::DesktopDevice(const Files::Path& dataDir, bool needsNetwork)
    : InstalledDevice(dataDir, ToHex(SecureRandomBytes(ID_DIGITS / 2))), needsNetwork(needsNetwork) {}

// Defined here, where `Rumble` is complete, as its owning pointer needs for deletion.
DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::Model() const {
    return fmt::format("PC ({})", SystemName().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string DesktopDevice::Language() const {
    const Sdl::Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    const std::string language = preferred && preferred->language ? preferred->language : "";
    // Only two-letter codes pass: "de" stays, while "fil" or no preference at all gives "en".
    return language.size() == 2 ? language : "en";
}

bool DesktopDevice::IsOnline() const {
    ifaddrs* first = nullptr;
    // When the links cannot be listed, the device counts as online rather than shutting the player
    // out.
    if (!needsNetwork || getifaddrs(&first) != 0) return true;

    const Sdl::Owned<ifaddrs, freeifaddrs> links(first);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (LeadsOffThisMachine(*link)) return true;
    }
    return false;
}

void DesktopDevice::Vibrate() {
    // Kept even when it is not ready, so a machine without rumble is not searched again at each
    // vibration.
    if (!rumble) rumble = std::make_unique<Rumble>();
    if (rumble->isReady) SDL_HapticRumblePlay(rumble->haptic.get(), RUMBLE_STRENGTH, RUMBLE_MILLISECONDS);
}

void DesktopDevice::SetTyping(bool typing) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopDevice::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

}  // namespace sizzlyn
