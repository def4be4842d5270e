#pragma once

#include <functional>
#include <string>
#include <variant>

namespace sizzlyn {

enum class CloudStatus { Completed, Canceled, Failed };

/// How a call to the cloud ended, and what it brought.
template <class T = std::monostate>
struct CloudResult {
    CloudStatus status = CloudStatus::Failed;
    T value{};          ///< Only when completed.
    std::string error;  ///< Only when failed.

    bool IsCompleted() const { return status == CloudStatus::Completed; }
};

/// Runs once, on any thread: usually a worker, but the caller's own when the answer is known at once.
template <class T = std::monostate>
using CloudCallback = std::function<void(CloudResult<T>)>;

}  // namespace sizzlyn
