/*
 * Walks the object tree depth first and hands each object to a visitor with its placement, which
 * is derived from the parent's on the way down.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/scene/SceneManager.h"

namespace sizzlyn {
namespace {

template <class Visit>
void VisitChildren(const Object& parent, const Placement& placement, Search search, const Visit& visit) {
    for (const auto& child : parent.Children()) {
        // A child that is skipped takes everything below it along.
        if (search == Search::ActiveOnly && !child->IsSearched(search)) continue;
        const Placement inner = placement.Enter(*child);
        visit(*child, inner);
        VisitChildren(*child, inner, search, visit);
    }
}

}  // namespace

void VisitPlaced(Search search, const std::function<void(const Object&, const Placement&)>& visit) {
    // The root itself is not visited, only what lies below it.
    VisitChildren(Scenes().Root(), Placement::OfWorld(), search, visit);
}

}  // namespace sizzlyn
