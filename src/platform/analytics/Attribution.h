#pragma once

#include <string_view>

namespace sizzlyn {

/// The service that ties installs to campaigns. Fire and forget; main thread only.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    /// Sends the event that `token` names, with one callback parameter.
    virtual void TrackEvent(std::string_view token, std::string_view parameter, std::string_view value) = 0;
};

}  // namespace sizzlyn
