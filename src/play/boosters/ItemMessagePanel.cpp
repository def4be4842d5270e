/*
 * Shows a message on the panel found in the scene; without a panel the message is dropped.
 */
#include "play/boosters/ItemMessagePanel.h"

#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"

namespace sizzlyn {

void ItemMessagePanel::Tell(Wording message) {
    if (auto* panel = Find<ItemMessagePanel>()) panel->Show(std::move(message));
}

void ItemMessagePanel::Show(Wording message) {
    PlaySfx(Sounds::POPUP);
    messageText->SetWording(std::move(message));
    // OnClosed switches this off, so each showing must switch it on again.
    messagePanel->SetActive(true);
    Open();
}

void ItemMessagePanel::OnHide() {
    Close(0.25f);
}

}  // namespace sizzlyn
