#pragma once

#include <string>
#include <string_view>

#include "engine/json/Fields.h"

namespace sizzlyn {

inline constexpr std::string_view KRO_SDK_VERSION = "1.1.4.0";

/// Who is logging in: the app and the device.
struct LoginInfo {
    static constexpr int OS_ANDROID = 1;
    static constexpr int OS_IOS = 2;
    static constexpr int OS_BROWSER = 3;

    std::string appId;
    std::string deviceId;
    std::string version;
    int os = 0;
    std::string pkName;
    std::string sdkVersion;

    explicit LoginInfo(std::string_view appId, int os = GetOS());

    static constexpr int GetOS() {
#if defined(__EMSCRIPTEN__)
        return OS_BROWSER;
#elif defined(__APPLE__)
        return OS_IOS;
#else
        return OS_ANDROID;
#endif
    }

    bool IsValid() const {
        return !appId.empty() && !deviceId.empty() && !version.empty();
    }

    void ListFields(Fields& field) {
        field("appId", appId);
        field("deviceId", deviceId);
        field("version", version);
        field("os", os);
        field("pkName", pkName);
        field("sdkVersion", sdkVersion);
    }
};

}  // namespace sizzlyn
