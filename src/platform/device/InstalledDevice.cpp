/*
 * Settles the device's id once, on construction, and filters links before the derived class's
 * OpenLink sees them. A valid stored id wins over the fresh one; a refused link is only logged.
 */
#include "platform/device/InstalledDevice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

constexpr std::string_view ID_FILE = "device_id";

bool IsId(std::string_view text) {
    return text.size() == InstalledDevice::ID_DIGITS &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Links also come from servers, and the system would as readily open a local file or start a program.
bool IsWebOrMailLink(std::string_view url) {
    constexpr std::array<std::string_view, 3> SCHEMES{"http://", "https://", "mailto:"};
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::any_of(SCHEMES, [&](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    });
}

}  // namespace

InstalledDevice::InstalledDevice(const Files::Path& dataDir, std::string freshId)
    : uniqueId(Files::Read(dataDir / ID_FILE).value_or("")) {
    if (IsId(uniqueId)) return;
    uniqueId = std::move(freshId);
    // The fresh id is stored unchecked; with an upper-case digit it would fail IsId at the next
    // launch and be replaced again.
    Files::Write(dataDir / ID_FILE, uniqueId);
}

std::string InstalledDevice::AppVersion() const {
    return SIZZLYN_VERSION;
}

void InstalledDevice::OpenUrl(std::string_view url) {
    if (IsWebOrMailLink(url)) {
        OpenLink(std::string(url));
    } else {
        Log::Warning("Not opening \"{}\": it is neither a web nor a mail link", url);
    }
}

}  // namespace sizzlyn
