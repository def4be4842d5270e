#pragma once

#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace sizzlyn {

/// Every component, filed by its class, so that finding by type looks only at components of matching classes.
class ComponentIndex {
public:
    /// A class or interface to look for.
    struct Query {
        std::type_index type;
        bool (*matches)(const Component*);
    };

    void Add(Component& component, std::uint64_t serial);
    void Remove(const Component& component, std::uint64_t serial);

    /// The oldest match.
    Component* First(const Query& query, Search search);
    /// All matches, oldest first.
    std::vector<Component*> All(const Query& query, Search search);

private:
    using Shelf = std::map<std::uint64_t, Component*>;

    /// Which shelves answer one query. A shelf is judged by a member, so one that is empty has to wait.
    struct Answer {
        std::vector<const Shelf*> matching;
        std::vector<const Shelf*> unjudged;
        std::size_t shelvesSeen = 0;
    };

    const std::vector<const Shelf*>& ShelvesFor(const Query& query);

    std::unordered_map<std::type_index, Shelf> shelves;
    std::vector<const Shelf*> shelvesInOrder;
    std::unordered_map<std::type_index, Answer> answers;
};

}  // namespace sizzlyn
