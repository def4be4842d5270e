#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace sizzlyn {

/// Hidden things that wait to be used again, in the order in which they came back.
template <class T>
class Pool {
public:
    void Return(T& thing) {
        if (std::ranges::find(things, &thing, &Ref<T>::Get) == things.end()) things.emplace_back(thing);
    }

    /// Takes out the first that matches, or answers null.
    template <class Matches>
    T* Take(Matches matches) {
        std::erase_if(things, [](const Ref<T>& thing) { return !IsAlive(thing); });
        const auto found = std::ranges::find_if(things, [&](const Ref<T>& thing) { return matches(*thing); });
        if (found == things.end()) return nullptr;

        T* thing = *found;
        things.erase(found);
        return thing;
    }

private:
    std::vector<Ref<T>> things;
};

}  // namespace sizzlyn
