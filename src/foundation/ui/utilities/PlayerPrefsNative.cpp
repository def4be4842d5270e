/*
 * Reads a string or a whole number from the host's native preferences. Both readers pass their
 * native call to one template, which turns an absent value or a standard exception into the
 * caller's default, so that only the log tells the cases apart.
 */
#include "foundation/ui/utilities/PlayerPrefsNative.h"

#include <exception>
#include <optional>

#include "engine/Host.h"
#include "platform/base/Log.h"

namespace sizzlyn::Hw::Utils::PlayerPrefsNative {
namespace {

template <class T, class NativeCall>
T Read(std::string_view operation, std::string_view key, T valueDefault, NativeCall call) {
    try {
        if (const std::optional<T> value = call(*Host().nativePreferences)) {
            Log::Info("SharePref {} : {}", key, *value);
            return *value;
        }
        Log::Info("remainMemory nullllll");
    } catch (const std::exception& failure) {
        Log::Error("PlayerPrefsNative {} is error: {}\nreading \"{}\"", operation, failure.what(), key);
    }
    return valueDefault;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view valueDefault) {
    // Copying the default into a `std::string` makes that the type of the result, which therefore
    // does not refer to the caller's characters.
    return Read("GetString", key, std::string(valueDefault),
                [&](INativePreferences& native) { return native.GetString(key, valueDefault); });
}

int GetInt(std::string_view key, int valueDefault) {
    return Read("GetInt", key, valueDefault,
                [&](INativePreferences& native) { return native.GetInt(key, valueDefault); });
}

}  // namespace sizzlyn::Hw::Utils::PlayerPrefsNative
