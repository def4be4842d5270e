#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class GameController;
class GamePlayBuyItemPanelController;
class Label;

/// Freezes a level. The player may switch on boosters for the rest of it, and then go on or quit. It waits switched off
/// in its scene.
class PausePanelController final : public Popup {
public:
    Ref<GameController> gameController;
    /// The two pages.
    Ref<Object> pausePanel;
    Ref<Object> quitPanel;
    Ref<Label> message;
    Template<GamePlayBuyItemPanelController> buyItemPanelController;

    void Init();
    void ShowInterstitialPause() const;

    /// The boosters that are switched on here are paid for, and begin to act, when play goes on.
    void AddItem(int itemId) { activeItems.push_back(itemId); }
    void RemoveItem(int itemId) { std::erase(activeItems, itemId); }
    void OnClickOpenBuyItemPanel(int itemId) const;

    void OnClickContinue();
    void OnHide() override { OnClickContinue(); }
    /// Asks whether the player means it.
    void OnClickExit() const;
    void OnClickQuit();

private:
    void OnClosed() override;

    std::vector<int> activeItems;
    bool isQuitting = false;
};

}  // namespace sizzlyn
