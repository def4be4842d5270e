#pragma once

#include "engine/scene/Component.h"
#include "play/food/FoodBaseAsset.h"

namespace sizzlyn {

/// The picture of an ordered dish on a seat's board. Icons come from the `ProductFactory` and go back to it.
class Product final : public Component {
public:
    FoodBaseAsset foodBase;

    int FoodId() const { return foodBase.foodId; }

    /// Shows a pooled icon again.
    void Init(Vec3 initPos, Object& parent);
    /// Glides over to another anchor.
    void SetParent(Object& parent);
    void FlyTo(Vec2 position, float seconds);
    /// Shrinks away, and then goes back to the pool.
    void Vanish(float seconds);
    void Dispose();
};

}  // namespace sizzlyn
