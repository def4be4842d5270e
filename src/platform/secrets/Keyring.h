#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// The desktop's keyring itself, as `KeyringSecrets` talks to it from a thread of its own. Any call may block.
class IKeyring {
public:
    /// What a reading found.
    enum class Found {
        Open,     ///< Everything that it holds was handed over.
        Locked,   ///< Some or all of it waits for the player to unlock it.
        Failing,  ///< It answered with an error.
        Missing,  ///< There is no keyring.
    };
    using Receiver = std::function<void(std::string_view key, std::string_view secret)>;

    virtual ~IKeyring() = default;

    /// Hands over every secret that can be had without asking the player to unlock.
    virtual Found ReadAll(const Receiver& receive) = 0;
    /// Stores a secret, or with nothing erases it. A change that does not take is logged as a warning.
    virtual void Apply(std::string_view key, const std::optional<std::string>& secret) = 0;
    /// From any thread: ends the call in progress and fails every later one.
    virtual void Cancel() = 0;
};

/// The desktop's keyring through its secret service. `scope` keeps the secrets of one data folder apart from those of
/// another.
std::unique_ptr<IKeyring> MakeDesktopKeyring(std::string scope);

}  // namespace sizzlyn
