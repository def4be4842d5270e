#pragma once

#include <mutex>
#include <string>

#include "platform/base/Log.h"

namespace sizzlyn {

/// Keeps the first error that the game logs while it lives: what a bot, a gallery or a monkey fails on.
class FirstError {
public:
    FirstError()
        : listener([this](Log::Level level, std::string_view line) {
              const std::scoped_lock lock(mutex);
              if (level == Log::Level::Error && first.empty()) first = line;
          }) {}

    /// Empty while none was logged.
    std::string Text() const {
        const std::scoped_lock lock(mutex);
        return first;
    }

private:
    mutable std::mutex mutex;
    std::string first;
    Log::Listener listener;
};

}  // namespace sizzlyn
