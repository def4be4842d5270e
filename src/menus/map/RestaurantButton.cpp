/*
 * Passes a click on to MainMenuController with the restaurant's index, and greys the picture under
 * a lock while it is locked.
 */
#include "menus/map/RestaurantButton.h"

#include "engine/scene/Find.h"
#include "menus/hub/MainMenuController.h"

namespace sizzlyn {

void RestaurantButton::OnClick() {
    Find<MainMenuController>()->OnSelectRestaurant(resIndex);
}

void RestaurantButton::SetUpMaterial(Material material) {
    picture->isGrey = material == Material::Locked;
    lock->SetActive(material == Material::Locked);
}

}  // namespace sizzlyn
