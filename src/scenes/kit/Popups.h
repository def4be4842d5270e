#pragma once

#include <string>
#include <utility>

#include "engine/core/Action.h"
#include "scenes/kit/Basics.h"

/// Popups: a root that dims and blocks what is behind it, and a framed panel on that.
namespace sizzlyn::Kit {

/// Covers the window, with a real-time `Animator` whose "Appear" and "Disappear" fade the dim and spring the child
/// named "Panel". "Appear" plays whenever the root is switched on.
Object& AddPopupRoot(Object& parent, std::string name, CanvasKind kindIfOwn = CanvasKind::Overlay);

/// A popup root with its controller on it.
template <class Controller>
Controller& AddPopup(Object& parent, std::string name, CanvasKind kindIfOwn = CanvasKind::Overlay) {
    return AddPopupRoot(parent, std::move(name), kindIfOwn).template Add<Controller>();
}

struct PanelOptions {
    /// No ribbon without it.
    Words title;
    /// At most 1800 × 920. Content keeps 60 from the sides and the bottom, and 100 from the top.
    Vec2 size{1000, 680};
    Skin ribbon = Skin::Red;
    /// No close button without it.
    Action onClose;
};

/// The "Panel" of a popup root. A popup without a frame uses `AddGroup(root, "Panel")` instead.
Object& AddPanel(Object& popupRoot, const PanelOptions& options);

/// The label on a panel's ribbon, for a title that code changes.
Ref<Label> TitleOf(Object& panel);

}  // namespace sizzlyn::Kit
