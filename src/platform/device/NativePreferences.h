#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// The operating system's own preferences for the app, where other libraries leave values such as the ad consent.
/// Each answers nothing when the native handles are missing, and throws when the native call fails.
class INativePreferences {
public:
    virtual ~INativePreferences() = default;

    virtual std::optional<std::string> GetString(std::string_view key, std::string_view fallback) = 0;
    virtual std::optional<int> GetInt(std::string_view key, int fallback) = 0;
};

}  // namespace sizzlyn
