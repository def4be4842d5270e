#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/net/RequestInfo.h"

namespace sizzlyn {

enum class PropertyPreset {
    name,
    avatar,
    facebookId,
    email,
    firebaseId,
    lang,
    userType,
    fcmToken,
    scene,
    deviceName,
    data
};

struct Property {
    PropertyPreset name;
    nlohmann::ordered_json value;
};

/// What the back end knows about the player.
namespace KroUser {

/// Takes an object of name to value. While logged out or offline the latest one is held back and sent when it can be.
void SetUserProperties(const nlohmann::ordered_json& properties);
void SetUserProperties(const std::vector<Property>& properties);

/// `onSuccess` gets a JSON object as text.
void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess, TextCallback onFail = {});
void GetInviteCount(std::function<void(int)> onComplete);

}  // namespace KroUser
}  // namespace sizzlyn
