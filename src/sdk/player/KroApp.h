#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Fields.h"
#include "sdk/net/RequestInfo.h"

namespace sizzlyn {

/// A newer version of the app.
struct UpdateInfo {
    int forceUpdate = 0;
    std::string version;
    std::string message;
    std::string link;

    void ListFields(Fields& field) {
        field("forceUpdate", forceUpdate);
        field("version", version);
        field("message", message);
        field("link", link);
    }
};

namespace KroApp {

/// Asks whether there is a newer version. Needs no login.
void GetUpdate(std::string_view lang, std::function<void(const UpdateInfo&)> onSuccess,
               std::function<void()> nothingUpdateCallBack = {}, ErrorCallback errorCallback = {});

}  // namespace KroApp
}  // namespace sizzlyn
