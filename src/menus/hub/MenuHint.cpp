#include "menus/hub/MenuHint.h"

#include "engine/input/InputRouter.h"
#include "menus/hub/MainMenuController.h"
#include "menus/map/RestaurantCollection.h"

namespace sizzlyn {

void MenuHint::OnUpdate() {
    if (canInstruction && Time::Now() - instructionTime >= IDLE_SECONDS) GiveHint();
    if (!Input().WasPressed()) return;
    instructionTime = Time::Now();
    canInstruction = true;
    instructionController->TurnOff();
}

void MenuHint::GiveHint() {
    canInstruction = false;
    if (menu->TabIndex() == MenuTab::MAP && !menu->isRewarding) PointAtFirstRestaurant();
}

void MenuHint::PointAtFirstRestaurant() {
    canInstruction = false;
    const RestaurantCollection& map = *menu->activeRestaurantCollection;
    if (const Object* button = map.GetRestaurantById(1))
        instructionController->InitUI(button->Position(), map.resBackground->content);
}

}  // namespace sizzlyn
