/*
 * Draws one tile of an upgrade screen and plays the opening of its crate. Init can be called again
 * at any time to redraw the tile after an upgrade; it starts the unpacking only for an unlocked
 * item whose mark isn't stored yet. A tap selects an unlocked item and otherwise explains why it
 * is locked.
 */
#include "menus/upgrades/UpgradeButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/animation/Skeleton.h"
#include "engine/draw/Image.h"
#include "engine/text/Localization.h"
#include "menus/upgrades/UpgradeScreen.h"
#include "play/boosters/ItemMessagePanel.h"

namespace sizzlyn {

void UpgradeButton::Init() {
    image->SetArt(Sprite());
    for (int level = 1; const auto& pip : levels) pip->SetActive(level++ <= kind.Level(id));
    recommendTag->SetActive(kind.IsRecommended(id));

    const std::string mark = fmt::format("{}{}", BOX_OPEN, id);
    const bool isUnlocked = kind.IsUnlocked(id);
    const bool isUnpacked = Prefs().GetInt(mark) != 0;
    ShowContents(isUnlocked && isUnpacked);
    // The mark is stored only when unpacking ends, so without the running check a second Init
    // would start the animation twice.
    if (isUnlocked && !isUnpacked && !unpacking.IsRunning()) unpacking = StartRoutine(Unpack(mark));
}

const std::string& UpgradeButton::Sprite(int upgrades) const {
    // Level 2 with one more upgrade gives index 2, the third picture. The clamp keeps a level of 0
    // on the first picture and a maxed item on the last.
    return sprites[std::clamp(PicturedLevel() + upgrades, 1, MAX_UPGRADE_LEVEL) - 1];
}

void UpgradeButton::ShowContents(bool isShown) const {
    contents->SetActive(isShown);
    mysteryBox->Owner().SetActive(!isShown);
}

Routine UpgradeButton::Unpack(std::string mark) {
    mysteryBox->Play("click_open", false);
    SpawnEffect(openBoxEffectPrefab, Position(), 2);
    co_await Seconds(0.7f);
    ShowContents(true);
    Prefs().SetInt(mark, 1);
}

void UpgradeButton::OnTap() {
    if (kind.IsUnlocked(id)) {
        screen->Select(*this);
    } else {
        mysteryBox->Play("idle", false);
        ItemMessagePanel::Tell([&kind = kind] { return TrOr(kind.lockedKey, kind.lockedFallback); });
    }
}

int IngredientBtnController::PicturedLevel() const {
    // The soda is drawn in the cup of its fountain.
    constexpr int SODA = 16800, SODA_FOUNTAIN = 1670;
    return id == SODA ? UpgradeKind::MACHINE.Level(SODA_FOUNTAIN) : UpgradeKind::INGREDIENT.Level(id);
}

}  // namespace sizzlyn
