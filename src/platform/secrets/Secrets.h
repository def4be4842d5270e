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
    /// Whether it is known that nothing stored here outlasts the game: a store in memory knows it at once, the keyring
    /// once it has been looked for and not found. A keyring that is there but locked keeps what it holds for a launch
    /// that finds it open, so it never answers true.
    virtual bool EndsWithTheGame() const = 0;
    virtual void Set(std::string_view key, std::string_view secret) = 0;
    virtual void Erase(std::string_view key) = 0;
};

}  // namespace sizzlyn
