#pragma once

#include <memory>

#include "platform/device/InstalledDevice.h"

namespace sizzlyn {

/// A Linux computer. It vibrates through a game controller, if one is plugged in.
class DesktopDevice final : public InstalledDevice {
public:
    /// A game whose services all run on this machine needs no network, and is always online.
    DesktopDevice(const Files::Path& dataDir, bool needsNetwork);
    ~DesktopDevice() override;

    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string Language() const override;
    bool IsOnline() const override;
    void Vibrate() override;
    void SetTyping(bool typing) override;

private:
    struct Rumble;

    void OpenLink(const std::string& url) override;

    bool needsNetwork;
    std::unique_ptr<Rumble> rumble;
};

}  // namespace sizzlyn
