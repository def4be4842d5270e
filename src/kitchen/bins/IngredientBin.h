#pragma once

#include "kitchen/KitchenPiece.h"

namespace sizzlyn {

/// A crate or a jar of one ingredient. While that is locked it is not seen and ignores taps.
class IngredientBin : public KitchenPiece {
public:
    Ref<Image> spriteRenderer;
    LevelPictures sprites;

    /// What a tap does.
    void AddIngredient();
    void OnSelect() final { AddIngredient(); }

private:
    void SetUp() final;

    virtual int IngredientId() const = 0;
    virtual void Deliver() = 0;
    virtual void Hide() { ShowContents(false); }

    bool isIngredientUnlocked = false;
};

}  // namespace sizzlyn
