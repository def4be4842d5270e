#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "platform/base/Math.h"

namespace sizzlyn {

class PurchaseProp;

/// An icon of the shop window that purchases fly to, and that jumps as each one lands.
class BouncingIcon final : public Component {
public:
    Template<PurchaseProp> propPrefab;

    /// A prop at `from` that makes this icon bounce when it has been sent here.
    PurchaseProp& SpawnProp(int itemId, Vec3 from);
    /// Sends a prop along a curve, from up to `spread` units left of and below `from`.
    void Attract(int itemId, Vec3 from, float spread);

    Signal<> onArrival;

private:
    void Bounce();
};

}  // namespace sizzlyn
