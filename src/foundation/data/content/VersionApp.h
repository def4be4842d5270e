#pragma once

#include <string>
#include <string_view>

namespace sizzlyn {

class Fields;

/// The newest published version of the game.
struct VersionApp {
    std::string androidVersion;
    std::string iosVersion;

    /// Whether `androidVersion` is newer than `appVersion`.
    bool IsNewerThan(std::string_view appVersion) const;

    void ListFields(Fields& field);
};

}  // namespace sizzlyn
