#pragma once

#include "platform/device/Device.h"
#include "platform/storage/Files.h"

namespace sizzlyn {

/// What all devices have in common: the app's own identity, an id that is kept in the data folder, and the rule for
/// which links may be opened.
class InstalledDevice : public IDevice {
public:
    static constexpr std::size_t ID_DIGITS = 32;

    std::string UniqueId() const final { return uniqueId; }
    std::string AppVersion() const final;
    std::string PackageName() const final { return "com.hollowmere.sizzlyn"; }
    void OpenUrl(std::string_view url) final;

protected:
    /// `freshId`, of `ID_DIGITS` hex digits, is stored and used when the folder holds none.
    InstalledDevice(const Files::Path& dataDir, std::string freshId);

private:
    virtual void OpenLink(const std::string& url) = 0;

    std::string uniqueId;
};

}  // namespace sizzlyn
