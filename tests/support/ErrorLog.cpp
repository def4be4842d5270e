/*
 * Gathers error lines from the log's listener into a list under a lock; tests take lines out, and
 * what is left when the object dies becomes test failures.
 */
#include "tests/support/ErrorLog.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace sizzlyn {

ErrorLog::ErrorLog()
    : listener([this](Log::Level level, std::string_view line) {
          // The lock lets a line arrive from another thread while the test claims one.
          const std::scoped_lock lock(mutex);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {
    Log::SetConsoleLevel(Log::Level::Silent);
}

ErrorLog::~ErrorLog() {
    Log::SetConsoleLevel(Log::Level::Info);
    for (const std::string& error : Take()) ADD_FAILURE() << "Unexpected error: " << error;
}

void ErrorLog::Expect(std::string_view text) {
    const std::scoped_lock lock(mutex);
    const auto error = std::ranges::find_if(errors, [text](const auto& line) { return line.find(text) != line.npos; });
    if (error == errors.end()) {
        ADD_FAILURE() << "No error was logged that contains: " << text;
    } else {
        // One claim removes one line, so an error logged twice needs two claims.
        errors.erase(error);
    }
}

std::vector<std::string> ErrorLog::Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
}

}  // namespace sizzlyn
