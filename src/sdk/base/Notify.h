#pragma once

#include <functional>
#include <utility>

namespace sizzlyn {

/// Runs a callback that the caller was free to leave empty.
template <class... Parameters, class... Args>
void Notify(const std::function<void(Parameters...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace sizzlyn
