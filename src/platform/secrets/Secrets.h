#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// The system's encrypted credential storage. Any thread may use it, and no call waits for the system: what an earlier
/// launch stored appears a moment after start-up.
class ISecrets {
public:
    virtual ~ISecrets() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    /// Whether what an earlier launch stored has been taken in, or found to be out of reach. Until then, a secret that
    /// is missing may yet appear.
    virtual bool HasRecalled() const = 0;
    virtual void Set(std::string_view key, std::string_view secret) = 0;
    virtual void Erase(std::string_view key) = 0;
};

}  // namespace sizzlyn
