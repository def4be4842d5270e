#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "platform/base/Math.h"
#include "play/effects/Flight.h"

namespace sizzlyn {

/// A small picture on its way from a purchase to where such things are kept. It flies by itself and in real time, so it
/// outlasts the panel that sent it and moves over a frozen game. Lengths are units: it belongs on a camera canvas.
class PurchaseProp final : public Component {
public:
    std::function<void()> onArrival;

    /// A prop that shows a booster or a `RewardItem`, just in front of `from`.
    static PurchaseProp& Spawn(const Template<PurchaseProp>& prefab, int itemId, Object& parent, Vec3 from);
    /// One prop for each id, each slower than the last.
    static void ScatterItems(const Template<PurchaseProp>& prefab, const std::vector<int>& itemIds, Object& parent,
                             Vec3 from, Vec2 target);

    void ScatterTo(Vec2 target, Scatter scatter);
    /// Along a curve.
    void IMove(Vec2 target, float speed);

private:
    Routine Land(Routine flight, float restSeconds);
};

}  // namespace sizzlyn
