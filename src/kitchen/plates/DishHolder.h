#pragma once

#include <string_view>

#include "play/food/Food.h"

namespace sizzlyn {

/// A place for one dish, which plates, assembly plates and some ovens have.
class DishHolder {
public:
    Ref<Food> activeFood;

    bool IsEmpty() const { return !activeFood; }

protected:
    ~DishHolder() = default;

    /// False when it holds a dish already, or the menu has none of that id.
    bool TakeDish(int dishId, Object& parent);
    /// False when it is empty, or no dish comes of that.
    bool MergeIntoDish(int ingredientId);
    /// Taps the dish, and lets go of it if it was served or thrown away.
    bool TapDish();
    void DisposeDish();
    void BounceDish() const;
};

}  // namespace sizzlyn
