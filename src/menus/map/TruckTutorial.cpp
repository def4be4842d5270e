#include "menus/map/TruckTutorial.h"

#include "engine/scene/Find.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/map/RestaurantCollection.h"

namespace sizzlyn {

void TruckTutorial::OnCreate() {
    UIController::instance->SetCanBack(false);
}

void TruckTutorial::OnClick() {
    // First, or the panel would not get on the stack.
    UIController::instance->SetCanBack(true);
    Find<RestaurantCollection>()->OnClickIceCreamCar();
    DestroyObject();
}

}  // namespace sizzlyn
