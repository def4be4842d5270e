/*
 * Walks the scene tree depth first and flattens what shows or takes taps within the window into a
 * list of nodes, which the lookups search from the front. Collect carries opacity and clip
 * downwards through Placement and hands the covered rectangle upwards, so a parent without a
 * picture can borrow its children's. Whether a control is tappable is settled during the walk, so
 * a View does not follow the engine afterwards.
 */
#include "tools/driver/View.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/input/TapBlocker.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Label.h"

namespace sizzlyn {
namespace {

// The order is that of Components(), on which ControlOf relies. The pointers are borrowed from the
// object.
template <class T>
std::vector<T*> LiveComponents(const Object& object) {
    std::vector<T*> found;
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsLive()) found.push_back(match);
    }
    return found;
}

// The last suitable component wins. An object whose only targets are TapBlockers gets null, so
// Collect judges it by what it draws.
const PointerTarget* ControlOf(const Object& object) {
    const auto targets = LiveComponents<PointerTarget>(object);
    const auto takesTaps = [](const PointerTarget* target) { return !dynamic_cast<const TapBlocker*>(target); };
    const auto frontmost = std::find_if(targets.rbegin(), targets.rend(), takesTaps);
    return frontmost == targets.rend() ? nullptr : *frontmost;
}

Rect DrawnRect(const Object& object) {
    Rect drawn;
    for (const Graphic* graphic : LiveComponents<Graphic>(object)) {
        if (graphic->color.a > 0) drawn = drawn.Union(graphic->WindowBounds());
    }
    return drawn;
}

Rect WindowRect() {
    return {Vec2(0), Screen::Size()};
}

// Asks the router instead of comparing rectangles, so a control that another target covers at this
// point does not count as reached.
bool IsReachedAt(const PointerTarget& control, Vec2 point) {
    return control.IsInteractable() && WindowRect().Contains(point) && InputRouter::TargetAt(point) == &control;
}

Node Describe(const Object& object, const Rect& rect, const PointerTarget* control) {
    Node node{.path = object.Path(), .rect = rect};
    // Components that are not live are named too, unlike for the text and the control below.
    for (const auto& component : object.Components()) {
        const Component& described = *component;
        node.types.push_back(TypeName(typeid(described)));
    }
    for (const Label* label : LiveComponents<Label>(object)) node.text = {label->PlainText(), label->Overflows()};
    if (control) node.control = {control->ActionName(), IsReachedAt(*control, rect.Centre())};
    return node;
}

/// Adds what is visible of the object and below it, and returns the rectangle around that.
Rect Collect(const Object& object, const Placement& outer, std::vector<Node>& nodes) {
    if (!object.IsSearched(Search::ActiveOnly)) return {};
    const Placement placement = outer.Enter(object);
    if (placement.opacity <= 0) return {};

    // Children go in first, since they may decide whether the parent counts. With 4 nodes present
    // and 2 added below, the parent is inserted at index 4 and they move to 5 and 6. An iterator
    // would not survive the growth of the vector.
    const auto place = std::ssize(nodes);
    Rect below;
    for (const auto& child : object.Children()) below = below.Union(Collect(*child, placement, nodes));

    const PointerTarget* control = ControlOf(object);
    const Rect own = control ? control->WindowArea() : DrawnRect(object);
    // Without a clip the rectangle is intersected with itself, which changes nothing.
    const bool isSeen = !own.Intersection(WindowRect()).Intersection(placement.clip.value_or(own)).IsEmpty();
    if (!isSeen && below.IsEmpty()) return {};

    nodes.insert(nodes.begin() + place, Describe(object, own.IsEmpty() ? below : own, control));
    return isSeen ? below.Union(own) : below;
}

// The slash keeps the match to whole names: "Close" finds "Panel/Close" but not "Panel/AutoClose".
bool HasPath(const Node& node, std::string_view path) {
    return node.path == path || node.path.ends_with("/" + std::string(path));
}

// The pointer leads into the vector, so it holds only while the View and its nodes stay unchanged.
const Node* First(const std::vector<Node>& nodes, auto matches) {
    const auto node = std::ranges::find_if(nodes, matches);
    return node == nodes.end() ? nullptr : &*node;
}

}  // namespace

View View::Take() {
    View view{.scene = Scenes().ActiveName(), .timeScale = Time::Scale()};
    for (const auto& root : Scenes().Root().Children()) Collect(*root, Placement::OfWorld(), view.nodes);
    return view;
}

const Node* View::AtPath(std::string_view path) const {
    return First(nodes, [path](const Node& node) { return HasPath(node, path); });
}

const Node* View::WithType(std::string_view type) const {
    return First(nodes, [type](const Node& node) { return std::ranges::find(node.types, type) != node.types.end(); });
}

const Node* View::WithText(std::string_view text) const {
    return First(nodes, [text](const Node& node) { return node.text && node.text->shown == text; });
}

const Node* View::TappableAt(std::string_view path) const {
    return First(nodes, [path](const Node& node) { return node.IsTappable() && HasPath(node, path); });
}

// IsTappable comes first because it also makes sure that there is a control to look into.
const Node* View::TappableFor(std::string_view action) const {
    return First(nodes, [action](const Node& node) { return node.IsTappable() && node.control->action == action; });
}

}  // namespace sizzlyn
