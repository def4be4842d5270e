/*
 * Keeps one pack's sold state in a preference and draws the pack to match. The same check guards
 * the start, the greying out and the completed purchase.
 */
#include "shop/offers/ChristmasPackController.h"

#include "engine/Host.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "shop/Storefront.h"

namespace sizzlyn {

bool ChristmasPackController::HasPurchased() const {
    return Prefs().GetInt(packSku) == 1;
}

void ChristmasPackController::InitPack() const {
    if (!HasPurchased()) return;

    for (Image* image : packImageElements) image->color = Color::Hex(0x808080);
    for (Label* label : packTextElements) label->color = label->color.WithAlpha(0.75f);
    SetAvailable(*buyBtn, false);
}

void ChristmasPackController::OnCompleteBuyPack() const {
    // A purchase reported again for a pack already marked grants nothing more.
    if (HasPurchased() || !contents.CheckLists()) return;

    // Has to precede InitPack, which reads this preference and would otherwise leave the pack
    // looking available.
    Prefs().SetInt(packSku, 1);
    contents.AddWithEffects(Owner());
    InitPack();
    DataController::instance->SaveData(true);
}

}  // namespace sizzlyn
