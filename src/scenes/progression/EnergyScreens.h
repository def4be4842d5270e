#pragma once

namespace sizzlyn {

class Object;
struct MenuScene;

void AddEnergyBar(MenuScene& menu);

/// Opens the panel that sells energy inside a level: the template for a lose panel.
Object& OfferEnergyInLevel(Object& parent);

}  // namespace sizzlyn
