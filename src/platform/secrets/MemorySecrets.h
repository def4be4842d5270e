#pragma once

#include <map>
#include <mutex>

#include "platform/secrets/Secrets.h"

namespace sizzlyn {

/// Secrets that end with the process.
class MemorySecrets : public ISecrets {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    Recall Recalled() const override { return Recall::Complete; }
    void Set(std::string_view key, std::string_view secret) override;
    void Erase(std::string_view key) override;

protected:
    /// Takes in a secret of an earlier launch, unless its key has been set or erased since this one began.
    void Restore(std::string_view key, std::string_view secret);

private:
    mutable std::mutex mutex;
    std::map<std::string, std::optional<std::string>, std::less<>> secrets;
};

}  // namespace sizzlyn
