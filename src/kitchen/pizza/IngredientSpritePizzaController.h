#pragma once

#include "kitchen/KitchenPiece.h"

namespace sizzlyn {

/// One layer of a pizza, which looks raw, baked or burned. On an order board it is always baked.
class IngredientSpritePizzaController final : public Component {
public:
    int ingredientId = 0;
    Ref<Image> foodSprite;
    LevelPictures sprites, spriCooked;

    void IsTavro() const { Show(sprites); }
    void IsCompleted() const { Show(spriCooked); }
    void IsBurned() const { foodSprite->color = Color::Hex(0xe35959); }
    void IsSecondChange() const { IsCompleted(); }

private:
    void OnCreate() override { oriColor = foodSprite->color; }
    void OnEnable() override;
    void Show(const LevelPictures& pictures) const;

    Color oriColor;
};

}  // namespace sizzlyn
