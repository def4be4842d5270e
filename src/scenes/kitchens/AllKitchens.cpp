/*
 * Gathers the plans of all listed kitchens into one vector, sorted by chapter, and answers lookups
 * from it. The list is built on the first call and then kept, so spans and pointers into it stay
 * valid while the program runs.
 */
#include <algorithm>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

// Declares the function that a file in restaurants/ defines, and lists its plan.
#define KITCHEN(Plan)          \
    extern KitchenPlan Plan(); \
    plans.push_back(Plan())

// The macro declares each function within this namespace, so its definition must be in `sizzlyn`
// too.
static std::vector<KitchenPlan> ListKitchens() {
    std::vector<KitchenPlan> plans;

    KITCHEN(OrchardPieShop);
    KITCHEN(Taqueria);
    KITCHEN(NoodleBar);
    KITCHEN(RooftopSteakhouse);
    KITCHEN(PizzaFestival);
    KITCHEN(WinterFair);

    KITCHEN(BreakfastCafe);
    KITCHEN(HotDogStand);
    KITCHEN(Pizzeria);
    KITCHEN(HarbourSteamHouse);
    KITCHEN(SushiBar);
    KITCHEN(NightMarket);
    KITCHEN(CurryHouse);
    KITCHEN(SkewerGrill);
    KITCHEN(BurgerDiner);

    KITCHEN(IceCreamParlour);
    KITCHEN(LobsterShack);
    KITCHEN(Bistro);
    KITCHEN(Patisserie);

    std::ranges::sort(plans, {}, &KitchenPlan::chapter);
    return plans;
}

std::span<const KitchenPlan> AllKitchens() {
    static const std::vector<KitchenPlan> PLANS = ListKitchens();
    return PLANS;
}

// Null if no plan has that chapter.
const KitchenPlan* FindKitchen(int chapter) {
    const auto plans = AllKitchens();
    const auto found = std::ranges::find(plans, chapter, &KitchenPlan::chapter);
    return found == plans.end() ? nullptr : &*found;
}

}  // namespace sizzlyn
