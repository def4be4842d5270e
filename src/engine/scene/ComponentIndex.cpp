/*
 * Files components on one shelf per concrete class, ordered by serial, and answers searches by
 * class or interface from the shelves that match. Each query remembers its verdicts, so a shelf is
 * tested once per query type, and later searches judge only shelves that are new or were empty.
 */
#include "engine/scene/ComponentIndex.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace sizzlyn {
namespace {

bool IsFound(const Component& component, Search search) {
    return !component.IsDestroyed() && (search == Search::IncludeInactive || component.Owner().IsActive());
}

}  // namespace

void ComponentIndex::Add(Component& component, std::uint64_t serial) {
    const auto [entry, isNew] = shelves.try_emplace(typeid(component));
    // Pointers into an `unordered_map` survive rehashing, and shelves are not erased even when
    // empty.
    if (isNew) shelvesInOrder.push_back(&entry->second);
    entry->second.emplace(serial, &component);
}

void ComponentIndex::Remove(const Component& component, std::uint64_t serial) {
    // Needs the component whole: during the base destructor `typeid` would name the base class and
    // miss the shelf.
    shelves.at(typeid(component)).erase(serial);
}

const std::vector<const ComponentIndex::Shelf*>& ComponentIndex::ShelvesFor(const Query& query) {
    Answer& answer = answers[query.type];
    while (answer.shelvesSeen < shelvesInOrder.size()) answer.unjudged.push_back(shelvesInOrder[answer.shelvesSeen++]);

    std::erase_if(answer.unjudged, [&](const Shelf* shelf) {
        if (shelf->empty()) return false;
        // All members of a shelf share one concrete class, so the first speaks for the rest.
        if (query.matches(shelf->begin()->second)) answer.matching.push_back(shelf);
        return true;
    });
    return answer.matching;
}

Component* ComponentIndex::First(const Query& query, Search search) {
    const Shelf::value_type* oldest = nullptr;
    for (const Shelf* shelf : ShelvesFor(query)) {
        // Serials ascend within a shelf, so its first hit is its oldest, and only these hits need
        // comparing across shelves.
        const auto found = std::ranges::find_if(*shelf, [&](const auto& e) { return IsFound(*e.second, search); });
        if (found != shelf->end() && (!oldest || found->first < oldest->first)) oldest = &*found;
    }
    return oldest ? oldest->second : nullptr;
}

std::vector<Component*> ComponentIndex::All(const Query& query, Search search) {
    std::vector<std::pair<std::uint64_t, Component*>> found;
    for (const Shelf* shelf : ShelvesFor(query))
        for (const auto& entry : *shelf)
            if (IsFound(*entry.second, search)) found.emplace_back(entry);
    // Pairs compare by serial first, which merges the shelves by age.
    std::ranges::sort(found);

    std::vector<Component*> components;
    components.reserve(found.size());
    for (const auto& [serial, component] : found) components.push_back(component);
    return components;
}

}  // namespace sizzlyn
