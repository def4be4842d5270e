/*
 * Derives an object's place in the window from its chain of parents, and from that its rectangles
 * there. `Enter` is the single step from parent to child; `Of` repeats it from the top down, and a
 * tree walk can carry the result along instead. Placements also hold what drawing order compares.
 */
#include "engine/draw/Placement.h"

#include <optional>
#include <tuple>

#include "engine/draw/Graphic.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"

namespace sizzlyn {
namespace {

/// From a space with its origin in the middle of the window and y up.
Transform Centred(float windowPixelsPerUnit) {
    // The negative y scale turns y up into the window's y down.
    return {Screen::Size() / 2.0f, {windowPixelsPerUnit, -windowPixelsPerUnit}};
}

}  // namespace

Placement Placement::OfWorld() {
    return {.toWindow = Centred(Screen::Density() * PIXELS_PER_UNIT), .density = Screen::Density()};
}

Placement Placement::Of(const Object& object) {
    // An object without a parent gets the world's placement, and its own transform is not applied.
    // The cost grows with depth.
    return object.Parent() ? Of(*object.Parent()).Enter(object) : OfWorld();
}

Placement Placement::Enter(const Object& child) const {
    Placement inner = *this;
    // Uses the parent's `toWindow`, so it must come before the child's transform is applied.
    if (child.Parent()->clipsChildren) inner.ClipTo(toWindow.Apply(child.Parent()->LocalRect()));

    if (const Canvas* canvas = child.OwnCanvas()) {
        inner.pixelSize = 1;
        inner.density = canvas->Density();
        // An overlay drops the inherited transform, but keeps the clip, opacity, grey and z
        // gathered so far.
        if (canvas->Kind() == CanvasKind::Overlay) {
            inner.isOverlay = true;
            inner.toWindow = Centred(inner.density);
        }
    }

    inner.toWindow = inner.toWindow * child.pose.AppliedTo(child.LocalTransform());
    // Only `zoom` changes the density. The scale of the pose or the object does not, so animating
    // it does not change the density that art is made for.
    inner.density *= child.zoom;
    inner.opacity *= child.opacity * child.pose.alpha;
    inner.isGrey |= child.isGrey;
    // A layer replaces the inherited one, while z adds up along the chain.
    inner.layer = child.layer.value_or(layer);
    inner.z += child.localPosition.z;
    return inner;
}

void Placement::ClipTo(const Rect& windowRect) {
    clip = clip ? clip->Intersection(windowRect) : windowRect;
}

bool Placement::IsBehind(const Placement& other) const {
    // False sorts before true, which puts the overlay last. Negating z puts z 5 behind z 2.
    return std::tuple(isOverlay, layer, -z) < std::tuple(other.isOverlay, other.layer, -other.z);
}

Rect WindowRectOf(const Object& object) {
    return Placement::Of(object).toWindow.Apply(object.LocalRect());
}

std::vector<Rect> ShownRectsOf(const Object& object, bool isClipped) {
    std::vector<Rect> rects;
    // A lambda cannot name itself, so it is passed along as `recurse`.
    const auto collect = [&rects, isClipped](const Object& below, const auto& recurse) -> void {
        // An inactive object ends the search of its whole branch.
        if (!below.IsActive()) return;
        std::optional<Placement> placement;
        for (const auto& component : below.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || graphic->color.a <= 0) continue;
            // Worked out at the first visible graphic and shared by the rest, since it walks all
            // the parents.
            if (!placement) placement = Placement::Of(below);
            if (placement->opacity <= 0) continue;
            Rect rect = graphic->WindowBounds();
            if (placement->clip && isClipped) rect = rect.Intersection(*placement->clip);
            if (!rect.IsEmpty()) rects.push_back(rect);
        }
        for (const auto& child : below.Children()) recurse(*child, recurse);
    };
    collect(object, collect);
    return rects;
}

}  // namespace sizzlyn
