#pragma once

#include <string>
#include <string_view>

namespace sizzlyn {

/// What the game asks of the phone or computer itself.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// Random, and the same on every launch.
    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The system's language as two lower-case letters.
    virtual std::string Language() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string PackageName() const = 0;
    virtual bool IsOnline() const = 0;

    virtual void Vibrate() = 0;
    /// Hands an http, https or mailto link to the system. No shell is involved.
    virtual void OpenUrl(std::string_view url) = 0;
    /// Asks for `TextEvent`s, and for the on-screen keyboard where there is one.
    virtual void SetTyping(bool typing) = 0;
};

}  // namespace sizzlyn
