#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "platform/base/Math.h"
#include "scenes/kit/Kit.h"
#include "shop/packs/PackContents.h"

/// The pieces that the shop's screens share.

namespace sizzlyn {

class Image;
class Label;
class PurchaseProp;

/// Also its template.
PurchaseProp& AddPurchaseProp(Object& parent);

Kit::ButtonParts AddPriceButton(Object& parent, const Kit::Place& place, float price, Action onClick);
Kit::ButtonParts AddWatchButton(Object& parent, const Kit::Place& place, Action onClick);
/// What it would cost without the discount, struck out.
Label& AddOldPrice(Object& parent, const Kit::Place& place, float price, int percentOff);
Label& AddDiscountSticker(Object& parent, const Kit::Place& place, int percentOff);
/// A tile for each thing in the pack, as large as the place allows, in centred rows.
void AddContents(Object& parent, const Kit::Place& place, const PackContents& contents);

/// A card with a pile of rubies and their number, to which the caller adds a button along the bottom.
Object& AddPileCard(Object& parent, std::string name, Vec2 size, std::string_view art, const Kit::Words& amount,
                    std::string_view card = "ui/card");
/// The picture of the ruby tab's packs, from the smallest.
std::string_view RubyPileArt(int index);

/// A popup that stays in its scene: the controller on an object that is always on, above a root that it switches.
template <class Controller>
std::pair<Controller&, Object&> AddResidentPopup(Object& parent, std::string name) {
    auto& controller = Kit::AddScreen(parent, std::move(name), CanvasKind::Camera).template Add<Controller>();
    Object& root = Kit::AddPopupRoot(controller.Owner(), "Popup");
    root.SetActive(false);
    controller.animator = root.Get<Animator>();
    return {controller, root};
}

struct OfferButtonParts {
    Ref<Object> object;
    Ref<Image> picture;
    /// For a name or a countdown.
    Ref<Label> caption;
};

/// A button of the menu's edges, naturally 150 across.
OfferButtonParts AddOfferButton(Object& parent, std::string name, const Kit::Place& place,
                                const Kit::ButtonOptions& options);

}  // namespace sizzlyn
