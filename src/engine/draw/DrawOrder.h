#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/draw/Placement.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

template <class T>
struct Placed {
    T* component;
    Placement placement;
};

/// Visits the objects of all scenes, parents before children. The visitor must not change the tree.
void VisitPlaced(Search search, const std::function<void(const Object&, const Placement&)>& visit);

/// Every live `T`, back to front: the overlay is in front of the world, then a higher layer, then a smaller z, then
/// what comes later in the tree. Drawing and tapping both go by this, so what is seen is what is tapped.
template <class T>
std::vector<Placed<T>> InDrawOrder(Search search = Search::ActiveOnly) {
    std::vector<Placed<T>> found;
    VisitPlaced(search, [&](const Object& object, const Placement& placement) {
        for (const auto& component : object.Components()) {
            if (search == Search::ActiveOnly && !component->IsLive()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back({match, placement});
        }
    });
    std::ranges::stable_sort(found, &Placement::IsBehind, &Placed<T>::placement);
    return found;
}

}  // namespace sizzlyn
