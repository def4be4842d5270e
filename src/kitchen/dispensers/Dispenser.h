#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kitchen/machine/Machine.h"

namespace sizzlyn {

/// A source of bases that need no cooking.
class Dispenser : public Machine {
public:
    Ref<Image> ingredientSprite;
    LevelPictures sprites;
    std::string_view clickAudio;

    /// By default a tap is only answered, since the bases come by themselves.
    void OnSelect() override;

protected:
    static constexpr float FLIGHT_SECONDS = 0.4f;
    /// Between one delivery and the look for the next empty plate.
    static constexpr float REST_SECONDS = 0.15f;

    void SetUp() override;
    /// Flies a stand-in for the base to a plate, where it ends at that scale.
    void FlyBase(Vec3 target, float scale);

    bool isIngredientUnlocked = false;
};

/// A dispenser and the plates that it puts its base on.
template <class Plate>
class PlateDispenser : public Dispenser {
public:
    std::vector<Ref<Plate>> plates;

    /// Puts a base on the first empty plate at once.
    bool ServeFood() final {
        return FirstActive(plates, [this](Plate& plate) { return plate.StoreCookedFood(foodId); });
    }

protected:
    Plate* FirstEmptyPlate() const {
        return FirstActive(plates, [](const Plate& plate) { return plate.IsEmpty(); });
    }
};

}  // namespace sizzlyn
