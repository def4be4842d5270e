#include "engine/input/TapArea.h"

#include "engine/core/Action.h"

namespace sizzlyn {

bool TapArea::Covers(Vec2 localPoint) const {
    if (shape == Shape::Box) return area.Contains(localPoint);

    const float radius = std::min(area.size.x, area.size.y) / 2;
    const Vec2 beyondSpine = glm::abs(localPoint - area.Centre()) - (area.size / 2.0f - radius);
    return glm::length(glm::max(beyondSpine, Vec2(0))) <= radius;
}

std::string TapArea::ActionName() const {
    const ISelectable* selectable = Owner().Get<ISelectable>();
    return selectable ? TypeName(typeid(*selectable)) + "::OnSelect" : "";
}

void TapArea::OnPress(const Pointer&) {
    Tell(&ISelectable::OnSelect);
}

void TapArea::OnRelease(const Pointer&, bool) {
    // Also when the finger slid off, so that what the press changed is put back.
    Tell(&ISelectable::OnSelectUp);
}

void TapArea::Tell(void (ISelectable::*handler)()) const {
    // By index, because a handler may add components.
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
        Component& component = *Owner().Components()[i];
        auto* selectable = dynamic_cast<ISelectable*>(&component);
        if (selectable && component.IsLive()) RunGuarded(component, "a tap", [&] { (selectable->*handler)(); });
    }
}

}  // namespace sizzlyn
