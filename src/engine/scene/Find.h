#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentIndex.h"

namespace sizzlyn {

ComponentIndex& AllComponents();

template <class T>
ComponentIndex::Query QueryFor() {
    return {typeid(T), [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; }};
}

/// The oldest component that is a `T`, a class or an interface, in any loaded scene. It does not walk the tree.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
    return dynamic_cast<T*>(AllComponents().First(QueryFor<T>(), search));
}

/// Every such component, oldest first.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (Component* component : AllComponents().All(QueryFor<T>(), search))
        found.emplace_back(dynamic_cast<T*>(component));
    return found;
}

/// The first active object of that name. This does walk the tree.
Object* FindObject(std::string_view name);

}  // namespace sizzlyn
