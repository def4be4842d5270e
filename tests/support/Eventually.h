#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace sizzlyn {

/// Waits in real time, as for another thread, until `isMet`. False when ten seconds went by first.
inline bool Eventually(const std::function<bool()>& isMet) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isMet()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace sizzlyn
