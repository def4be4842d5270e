#pragma once

#include "engine/scene/Object.h"
#include "scenes/kit/Place.h"

/// How the maker's own ads look.
namespace sizzlyn {

class AdInhouseController;
class KroAdsIcon;

/// The controller on an object of its own, with the templates of its full-screen ads.
AdInhouseController& AddInhouseAds(Object& parent);

/// The icon that a screen may show some seconds after it has opened, 200 across.
KroAdsIcon& AddAdIcon(Object& parent, const Kit::Place& place);

}  // namespace sizzlyn
