#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace sizzlyn {

/// Collects the errors logged while it lives and keeps the console quiet. Any that the test has not claimed by the end
/// fail it.
class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();

    /// Claims the oldest error that contains `text`, and fails the test when none does.
    void Expect(std::string_view text);
    /// Claims all errors so far.
    std::vector<std::string> Take();

private:
    std::mutex mutex;
    std::vector<std::string> errors;
    Log::Listener listener;
};

}  // namespace sizzlyn
