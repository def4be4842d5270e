/*
 * A tap tries to serve the dish first, and throwing it away is considered only if no customer
 * wants it. Merging swaps the dish for another from the FoodFactory. Each success ends in
 * DisposeFood, so callers must not go on using this dish.
 */
#include "play/food/ComonFood.h"

#include "engine/scene/Find.h"
#include "play/Stations.h"
#include "play/customers/CustomerFactory.h"
#include "play/food/FoodAnimatorController.h"
#include "play/food/FoodFactory.h"

namespace sizzlyn {

Food* ComonFood::MergeFood(int id) {
    std::vector<int> ids = IngredientIds();
    ids.push_back(id);
    const int mergedId = FoodFactory::instance->GetMergeFoodId(ids);
    if (mergedId == FoodFactory::NO_FOOD) return nullptr;

    // The new dish is spawned first, while this one still hangs on the parent that they share.
    Food* merged = FoodFactory::instance->SpawnFoodById(mergedId, *Owner().Parent());
    DisposeFood();
    return merged;
}

bool ComonFood::OnClick() {
    const bool isSecondTap = taps.Tap();
    if (CustomerFactory::instance->CheckFood(FoodId())) {
        CustomerFactory::instance->ServeFood(*this);
    } else if (!isSecondTap || isToss || !ThrowAway()) {
        // Reached on a first tap, with isToss set, or when no bin matches. ThrowAway stands last
        // in the test because it acts as well as answers.
        Play(FoodAnimatorController::FOOD_APPEAR);
        return false;
    }
    DisposeFood();
    return true;
}

bool ComonFood::ThrowAway() {
    for (ITrashBin* bin : FindAll<ITrashBin>()) {
        if (bin->IsApplePieBin() != isApplePie) continue;
        bin->TossTrash(FoodId());
        return true;
    }
    return false;
}

}  // namespace sizzlyn
