/*
 * Shows the key count as text and as a bar; Continue then closes the popup and selects the level
 * that GetFocusKeyLevel names.
 */
#include "menus/levels/KeyPanelController.h"

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "menus/MenuTab.h"
#include "menus/levels/LevelBtnController.h"
#include "menus/levels/LevelSelectorController.h"

namespace sizzlyn {

void KeyPanelController::Init(LevelSelectorController& selector, int totalKeys, int totalLevels) {
    levelSelector = selector;
    keyCount->SetText(fmt::format("{}/{}", totalKeys, totalLevels));
    // Cast before dividing, since integers would drop the fraction: 3 of 12 fills 0.25, not 0.
    keyBar->fillAmount = static_cast<float>(totalKeys) / static_cast<float>(totalLevels);

    PlaySfx(Sounds::POPUP);
    SetMenuTab(MenuTab::POPUP);
    Open();
}

void KeyPanelController::OnClickContinue() {
    if (!Close()) return;

    DataController& data = *DataController::instance;
    const int chapter = data.currentChapter;
    // A level that is not listed has no button, so the popup just closes.
    if (auto* button = levelSelector->GetLevelBtn(chapter, data.GetFocusKeyLevel(chapter))) button->OnSelectLevel();
}

}  // namespace sizzlyn
