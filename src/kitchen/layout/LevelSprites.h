#pragma once

#include "kitchen/KitchenPiece.h"

namespace sizzlyn {

/// Shows the picture of a machine's upgrade level.
class PlateSpriteController final : public Component {
public:
    int id = 1100;
    Ref<Image> PlateSprite;
    LevelPictures sprites;

private:
    void OnStart() override { ShowLevel(PlateSprite, sprites, Equipment::MachineLevel(id)); }
};

/// Shows the picture of an ingredient's upgrade level, or else a machine's, or else that of `ingredientLevel`.
class IngredientSpriteController final : public Component {
public:
    static constexpr int NO_ID = 1100;

    int ingredientId = NO_ID;
    int MachineId = NO_ID;
    int ingredientLevel = 1;
    Ref<Image> foodSprite;
    LevelPictures sprites;

private:
    void OnEnable() override {
        if (ingredientId != NO_ID) {
            ingredientLevel = Equipment::IngredientLevel(ingredientId);
        } else if (MachineId != NO_ID) {
            ingredientLevel = Equipment::MachineLevel(MachineId);
        }
        ShowLevel(foodSprite, sprites, ingredientLevel);
    }
};

}  // namespace sizzlyn
