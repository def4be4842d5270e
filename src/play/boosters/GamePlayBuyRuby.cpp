/*
 * Switches on, in both lists, only the pack whose index equals the player's class level, then
 * opens; closing removes the panel and runs its action.
 */
#include "play/boosters/GamePlayBuyRuby.h"

#include <utility>

#include "foundation/data/PlayerClassifyController.h"

namespace sizzlyn {

void GamePlayBuyRuby::OnStart() {
    const int playerClassLevel = PlayerClassifyController::instance->GetPlayerClassifyLevel();
    for (const auto* packs : {&firstPacks, &secondPacks})
        for (int i = 0; i < std::ssize(*packs); ++i) (*packs)[i]->SetActive(i == playerClassLevel);
    Open();
}

void GamePlayBuyRuby::OnClosed() {
    DestroyObject();
    // Emptied before the call, so it cannot run twice.
    if (const auto action = std::exchange(onShopClose, nullptr)) action();
}

}  // namespace sizzlyn
