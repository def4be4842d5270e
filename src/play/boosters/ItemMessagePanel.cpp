#include "play/boosters/ItemMessagePanel.h"

#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"

namespace sizzlyn {

void ItemMessagePanel::Tell(std::string_view message) {
    if (auto* panel = Find<ItemMessagePanel>()) panel->Show(message);
}

void ItemMessagePanel::Show(std::string_view message) {
    PlaySfx(Sounds::POPUP);
    messageText->SetText(message);
    messagePanel->SetActive(true);
    Open();
}

void ItemMessagePanel::OnHide() {
    Close(0.25f);
}

}  // namespace sizzlyn
