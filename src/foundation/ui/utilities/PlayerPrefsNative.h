#pragma once

#include <string>
#include <string_view>

/// Reads the operating system's own preferences for the app. Never fails: whatever goes wrong is logged and answered
/// with the default.
namespace sizzlyn::Hw::Utils::PlayerPrefsNative {

std::string GetString(std::string_view key, std::string_view valueDefault);
int GetInt(std::string_view key, int valueDefault);

}  // namespace sizzlyn::Hw::Utils::PlayerPrefsNative
