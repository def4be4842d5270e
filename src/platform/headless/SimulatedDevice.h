#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/device/InstalledDevice.h"

namespace sizzlyn {

/// A device whose circumstances are set from outside, and which keeps what it was asked to do.
class SimulatedDevice final : public InstalledDevice {
public:
    std::atomic<bool> isOnline = true;  ///< While false, web requests fail too.
    std::string language = "en";

    int vibrations = 0;
    std::vector<std::string> openedUrls;
    bool isTyping = false;

    SimulatedDevice(const Files::Path& dataDir, std::string freshId) : InstalledDevice(dataDir, std::move(freshId)) {}

    std::string Model() const override { return "Simulated device"; }
    std::string OperatingSystem() const override { return "Simulated system"; }
    std::string Language() const override { return language; }
    bool IsOnline() const override { return isOnline; }
    void Vibrate() override { ++vibrations; }
    void SetTyping(bool typing) override { isTyping = typing; }

private:
    void OpenLink(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace sizzlyn
