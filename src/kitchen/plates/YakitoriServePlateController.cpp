/*
 * Keeps a tray of skewers in a fixed array in which a null entry is a free place. Cooked food
 * fills the free places, and a tap or the auto-serve takes out one skewer at a time and nulls its
 * entry, which lets the next StoreCookedFood refill it.
 */
#include "kitchen/plates/YakitoriServePlateController.h"

#include <algorithm>

#include "foundation/ui/AudioController.h"
#include "play/food/FoodAnimatorController.h"
#include "play/food/FoodFactory.h"

namespace sizzlyn {

void YakitoriServePlateController::SetUp() {
    Owner().SetActive(Equipment::IsIngredientUnlocked(foodId));
}

bool YakitoriServePlateController::StoreCookedFood(int dishId) {
    const int places = std::ssize(YakiFoods), count = std::min(Equipment::MachineLevel(idMachine), places);
    bool isAnyFilled = false;
    for (int i = 0; i < count; ++i) {
        if (YakiFoods[i]) continue;
        // Picks every second position, so the row stays centred: level 1 uses index 2, level 2
        // uses 1 and 3, level 3 uses 0, 2 and 4.
        YakiFoods[i] = FoodFactory::instance->SpawnFoodById(dishId, *spawnPosition[2 * i + places - count]);
        if (!YakiFoods[i]) break;
        YakiFoods[i]->Play(FoodAnimatorController::FOOD_APPEAR);
        isAnyFilled = true;
    }
    return isAnyFilled;
}

void YakitoriServePlateController::ServeFood() {
    for (Ref<Food>& skewer : YakiFoods) {
        if (!skewer || !skewer->OnClick()) continue;
        skewer = nullptr;
        PlaySfx(foodServeSfx);
        return;
    }
}

Food* YakitoriServePlateController::HeldFood() const {
    for (Food* skewer : YakiFoods)
        if (skewer) return skewer;
    return nullptr;
}

bool YakitoriServePlateController::AutoServe() {
    for (Ref<Food>& skewer : YakiFoods) {
        if (!skewer || !IsWanted(skewer->FoodId())) continue;
        skewer->OnClick();
        skewer = nullptr;
        return true;
    }
    return false;
}

}  // namespace sizzlyn
