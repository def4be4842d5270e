#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/secrets/MemorySecrets.h"

namespace sizzlyn {

/// Secrets in the desktop's keyring. The game only ever meets the copy in memory; a thread of its own talks to the
/// keyring, which may be slow, locked or missing. With none, the secrets stay in memory only.
class KeyringSecrets final : public MemorySecrets {
public:
    /// `scope` keeps the secrets of one data folder apart from those of another.
    explicit KeyringSecrets(std::string scope);
    ~KeyringSecrets() override;

    bool EndsWithTheGame() const override { return hasNoKeyring; }
    void Set(std::string_view key, std::string_view secret) override;
    void Erase(std::string_view key) override;

private:
    class Keyring;

    struct Change {
        std::string key;
        std::optional<std::string> secret;  ///< Nothing erases.
    };

    void Enqueue(Change change);
    void Work();
    std::optional<Change> NextChange();

    std::unique_ptr<Keyring> keyring;
    std::atomic<bool> hasNoKeyring = false;
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Change> changes;
    bool isClosing = false;
    bool hasFinished = false;
    std::thread worker;
};

}  // namespace sizzlyn
