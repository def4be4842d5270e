/*
 * Decides at set-up whether the bin's ingredient is unlocked; if not, the bin hides and later taps
 * end before any pulse or delivery.
 */
#include "kitchen/bins/IngredientBin.h"

namespace sizzlyn {

void IngredientBin::SetUp() {
    isIngredientUnlocked = Equipment::IsIngredientUnlocked(IngredientId());
    if (isIngredientUnlocked) {
        ShowLevel(spriteRenderer, sprites, Equipment::IngredientLevel(IngredientId()));
    } else {
        Hide();
    }
}

void IngredientBin::AddIngredient() {
    if (!isIngredientUnlocked) return;
    PulseScale();
    Deliver();
}

}  // namespace sizzlyn
