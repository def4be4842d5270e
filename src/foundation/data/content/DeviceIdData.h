#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Fields.h"
#include "platform/base/Log.h"

namespace sizzlyn {

/// The testers, by user id or device id.
struct DeviceIdData {
    std::vector<std::string> deviceId;

    /// Logs the id, which is how a tester learns what to put on the list. An empty id, which every guest has, never
    /// matches.
    bool CheckDeviceId(std::string_view id) const {
        Log::Info("device id: {}", id);
        return !id.empty() && std::ranges::find(deviceId, id) != deviceId.end();
    }

    void ListFields(Fields& field) { field("deviceId", deviceId); }
};

}  // namespace sizzlyn
