#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace sizzlyn {

/// An event with any number of handlers, called in the order in which they were connected. A handler dies with its
/// owner. Handlers may connect and disconnect others while being called.
template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
        slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(handler)}));
    }

    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots)
            if (slot->owner == &owner) slot->owner = nullptr;
    }

    void Emit(Args... args) const {
        const auto snapshot = slots;
        for (const auto& slot : snapshot)
            if (IsAlive(slot->owner)) slot->handler(args...);
    }

private:
    struct Slot {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace sizzlyn
