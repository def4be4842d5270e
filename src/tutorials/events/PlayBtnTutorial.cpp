/*
 * Opens its panel on the menu's camera canvas when chapter and level both match, and completes
 * itself.
 */
#include "tutorials/events/PlayBtnTutorial.h"

#include "engine/scene/Find.h"
#include "shop/MenuServices.h"
#include "tutorials/menu/MenuPopups.h"

namespace sizzlyn {

void PlayBtnTutorial::Handle(const Message& message) {
    const auto* menu = Find<IMainMenu>();
    if (!menu || message.IntAt(0) != chapter || message.IntAt(1) != level) return;
    // The panel's OnClick allows the key again.
    AllowBackKey(false);
    playBtnTutorialPrefab.Instantiate(menu->CameraCanvas());
    Complete();
}

}  // namespace sizzlyn
