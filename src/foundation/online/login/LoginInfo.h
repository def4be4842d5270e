#pragma once

#include <string>
#include <string_view>

#include "engine/json/Fields.h"

/// The game's own login records. The client SDK has others of the same names.
namespace sizzlyn::GameApi {

/// How this device introduces itself to the back end.
struct LoginInfo {
    std::string appId;
    std::string deviceId;
    std::string version;
    std::string os;  ///< "1" for Android, "2" for any other.
    std::string deviceName;
    std::string userType;

    explicit LoginInfo(std::string_view appId);

    void ListFields(Fields& field);
};

/// The back end's answer.
struct LoginResponse {
    std::string accessToken;

    void ListFields(Fields& field) { field("accessToken", accessToken); }
};

}  // namespace sizzlyn::GameApi
