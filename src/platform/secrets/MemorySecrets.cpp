/*
 * Keeps a map from key to optional secret under one mutex, where an entry without a secret marks
 * an erased key.
 */
#include "platform/secrets/MemorySecrets.h"

namespace sizzlyn {

std::optional<std::string> MemorySecrets::Get(std::string_view key) const {
    const std::scoped_lock lock(mutex);
    const auto found = secrets.find(key);
    return found == secrets.end() ? std::nullopt : found->second;
}

void MemorySecrets::Set(std::string_view key, std::string_view secret) {
    const std::scoped_lock lock(mutex);
    secrets[std::string(key)] = secret;
}

void MemorySecrets::Erase(std::string_view key) {
    const std::scoped_lock lock(mutex);
    // The empty entry stays, so that a later `Restore` finds the key taken and does not bring the
    // secret back.
    secrets[std::string(key)].reset();
}

void MemorySecrets::Restore(std::string_view key, std::string_view secret) {
    const std::scoped_lock lock(mutex);
    secrets.try_emplace(std::string(key), secret);
}

}  // namespace sizzlyn
