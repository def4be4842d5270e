#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "scenes/kit/Kit.h"

/// The panels of the timed offers. The first four are one layout, in different colours and with different packs.

namespace sizzlyn {

class ChristmasEventController;
class DailyOfferPanelController;
class FlashSaleController;
class PackPanelController;
class StarterPackController;
class ZoneOfferController;

/// `pack` is 0..7, two for each player class; `level` is 0 for the origin pack, or 1 or 2.
std::string SalePackId(int pack, int level);
Template<PackPanelController> SalePackPanel(int pack, int level);

/// Each of these comes with its panels, on an object of its own.
StarterPackController& AddStarterPack(Object& parent);
FlashSaleController& AddFlashSale(Object& parent);

/// Gives a zone offer its panels and its button.
void SetUpZoneOffer(ZoneOfferController& offer, Object& buttonParent, const Kit::Place& buttonPlace);

DailyOfferPanelController& AddDailyOfferPanel(Object& parent);
/// Without its button.
ChristmasEventController& AddChristmasEvent(Object& parent);

}  // namespace sizzlyn
