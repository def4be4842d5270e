#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/CloudResult.h"

namespace sizzlyn {

/// One JSON node a user, named by the user's id. Only the signed-in user's own node can be reached. Calls take effect
/// in the order in which they were made, and any thread may make them.
class ICloudDatabase {
public:
    /// A node's JSON, or nothing when the node holds no value.
    using Snapshot = std::optional<std::string>;

    virtual ~ICloudDatabase() = default;

    virtual void Read(std::string_view node, CloudCallback<Snapshot> done) = 0;
    /// Nobody hears how it ended, but a write that did not land is logged as a warning.
    virtual void Write(std::string_view node, std::string json) = 0;
    virtual void Remove(std::string_view node, CloudCallback<> done) = 0;
};

}  // namespace sizzlyn
