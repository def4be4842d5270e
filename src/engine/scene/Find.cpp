/*
 * Finds objects by name, depth first from the scene root, and gives the search templates their
 * component index.
 */
#include "engine/scene/Find.h"

#include "engine/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

namespace sizzlyn {
namespace {

Object* FindBelow(const Object& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        // Skipping a child skips its whole subtree, so a match below it is not found.
        if (!child->IsSearched(Search::ActiveOnly)) continue;
        if (child->name == name) return child.get();
        if (Object* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

ComponentIndex& AllComponents() {
    return Engine::Get().lifecycle->index;
}

Object* FindObject(std::string_view name) {
    return FindBelow(Scenes().Root(), name);
}

}  // namespace sizzlyn
