#include "scenes/kit/Popups.h"

#include <algorithm>

#include "engine/input/TapBlocker.h"
#include "foundation/ui/panels/Popup.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/parts/Shade.h"

namespace sizzlyn::Kit {
namespace {

constexpr float WIDEST_RIBBON = 860;
/// Keeps the ribbon's tails clear of the close button.
constexpr float RIBBON_MARGIN = 105;
/// The ribbon stands above the frame, so the frame sits low for the whole to look centred.
constexpr float PANEL_DROP = 20;

}  // namespace

Object& AddPopupRoot(Object& parent, std::string name, CanvasKind kindIfOwn) {
    Object& root = AddScreen(parent, std::move(name), kindIfOwn);
    root.layer = Layer::POPUP;
    root.Add<Animator>("ui/popup", Popup::APPEAR, TimeBase::Real);

    Object& dim = AddGroup(root, "Dim", Anchors::FILL);
    dim.Add<Shade>(Palette::DIM, Shade::Hole::None);
    dim.Add<TapBlocker>();
    return root;
}

Object& AddPanel(Object& popupRoot, const PanelOptions& options) {
    Object& panel = AddPicture(popupRoot, "Panel", {Vec2(0, -PANEL_DROP), options.size}, "ui/panel").Owner();
    if (options.title) {
        const float width = std::min(options.size.x - 2 * RIBBON_MARGIN, WIDEST_RIBBON);
        AddRibbon(panel, "Title", {Anchors::TOP, 0, -18, width, 0}, options.title, options.ribbon);
    }
    if (options.onClose.run) AddCloseButton(panel, {Anchors::TOP_RIGHT, -34, -34}, options.onClose);
    return panel;
}

Ref<Label> TitleOf(Object& panel) {
    const Ref<Object> title = panel.FindChild("Title");
    return title->GetInChildren<Label>();
}

}  // namespace sizzlyn::Kit
