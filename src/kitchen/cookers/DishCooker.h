#pragma once

#include "kitchen/cookers/Lockable.h"
#include "kitchen/cookers/TimedCooker.h"
#include "kitchen/plates/DishHolder.h"

namespace sizzlyn {

/// A cooker that is given a whole dish, and serves it to a customer itself. It ignores taps until its first one.
class DishCooker : public TimedCooker, public DishHolder, public Lockable {
public:
    /// The parent of its dish.
    Ref<Object> foodPos;

    /// Takes a dish and starts to cook it. False when it holds one already.
    bool StoreCookedFood(int dishId);
    bool AddIngredient(int ingredientId) { return MergeIntoDish(ingredientId); }
    bool FillIngredent() final;
    int HeldFoodId() const final { return heldId; }

protected:
    explicit DishCooker(CookerTraits traits);

    void SetUp() override;
    void Show(Change change) override;
    bool CanTakeDish() const { return isUnlock && IsEmpty(); }

private:
    void Step() final;
    bool Deliver() final;
    int BurnedFoodId() const final { return heldId; }

    /// The dish that it was given, or 0.
    int heldId = 0;
};

}  // namespace sizzlyn
