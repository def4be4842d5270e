#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// The system's encrypted credential storage. Any thread may use it, and no call waits for the system: what an earlier
/// launch stored appears a moment after start-up, or later still where the storage is locked.
class ISecrets {
public:
    /// How much of what earlier launches stored `Get` can answer with.
    enum class Recall {
        /// Not yet all: the storage is still being read, or is locked. What it holds appears once it is open.
        Waiting,
        /// The storage answered with an error. It is asked again a while later.
        Failed,
        /// All there is: everything kept, or nothing where nothing outlasts the game.
        Complete,
    };

    virtual ~ISecrets() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual Recall Recalled() const = 0;
    virtual void Set(std::string_view key, std::string_view secret) = 0;
    virtual void Erase(std::string_view key) = 0;
};

}  // namespace sizzlyn
