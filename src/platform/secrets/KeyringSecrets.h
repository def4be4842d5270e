#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/secrets/Keyring.h"
#include "platform/secrets/MemorySecrets.h"

namespace sizzlyn {

/// Secrets in the desktop's keyring. The game only ever meets the copy in memory; a thread of its own talks to the
/// keyring, which may be slow, locked, failing or missing. It reads the keyring again, every `rereading` while the
/// keyring is locked or failing, until it has read it open. With no keyring, the secrets stay in memory only.
class KeyringSecrets final : public MemorySecrets {
public:
    static constexpr std::chrono::milliseconds REREADING{15'000};

    explicit KeyringSecrets(std::shared_ptr<IKeyring> keyring, std::chrono::milliseconds rereading = REREADING);
    ~KeyringSecrets() override;

    Recall Recalled() const override { return recalled; }
    void Set(std::string_view key, std::string_view secret) override;
    void Erase(std::string_view key) override;

private:
    struct Change {
        std::string key;
        std::optional<std::string> secret;  ///< Nothing erases.
    };

    void Enqueue(Change change);
    void Work();
    /// Reads the keyring, and tells whether it has been read for good.
    bool Read();

    std::shared_ptr<IKeyring> keyring;
    const std::chrono::milliseconds rereading;
    std::atomic<Recall> recalled = Recall::Waiting;
    // Only the worker's.
    bool hasKeyring = true;
    std::optional<IKeyring::Found> lastFound;

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Change> changes;
    bool isClosing = false;
    bool hasFinished = false;
    std::thread worker;
};

}  // namespace sizzlyn
