#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace sizzlyn {

/// Finds a state in one of the save's long lists without searching twice: it remembers where each key was. A
/// remembered place is checked before use, so the list may be changed or replaced freely.
class StateFinder {
public:
    /// A pointer to the state with that key, or null.
    template <class List>
    auto Find(List& states, std::int64_t key) const -> decltype(states.data()) {
        const auto known = places.find(key);
        if (known != places.end() && known->second < states.size() && states[known->second].Key() == key) {
            return &states[known->second];
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i].Key() != key) continue;
            places[key] = i;
            return &states[i];
        }
        return nullptr;
    }

private:
    mutable std::unordered_map<std::int64_t, std::size_t> places;
};

}  // namespace sizzlyn
