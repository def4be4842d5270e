#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/routine/Routine.h"

namespace sizzlyn {

/// A result that another thread will deliver, for a routine to await on the main thread. The worker holds only the
/// slot, so it does not matter if the routine is long gone.
template <class T>
class Pending {
public:
    Pending() : slot(std::make_shared<Slot>()) {}

    /// The callback to hand to the worker.
    std::function<void(T)> Receiver() const {
        return [slot = slot](T value) {
            const std::scoped_lock lock(slot->mutex);
            slot->value = std::move(value);
        };
    }

    // Never ready at once: how quick the worker happened to be must not decide what a frame does.
    bool await_ready() const noexcept { return false; }

    void await_suspend(Routine::Handle routine) const {
        Until([slot = slot] {
            const std::scoped_lock lock(slot->mutex);
            return slot->value.has_value();
        }).await_suspend(routine);
    }

    T await_resume() const {
        const std::scoped_lock lock(slot->mutex);
        return std::move(*slot->value);
    }

private:
    struct Slot {
        std::mutex mutex;
        std::optional<T> value;
    };

    std::shared_ptr<Slot> slot;
};

}  // namespace sizzlyn
