#pragma once

#include "platform/device/NativePreferences.h"

namespace sizzlyn {

/// The native preferences of a system that has none.
class NoNativePreferences final : public INativePreferences {
public:
    std::optional<std::string> GetString(std::string_view, std::string_view) override { return std::nullopt; }
    std::optional<int> GetInt(std::string_view, int) override { return std::nullopt; }
};

}  // namespace sizzlyn
