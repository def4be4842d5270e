#pragma once

#include "engine/scene/Template.h"

namespace sizzlyn {

class GameController;
class GamePlayBuyItemPanelController;
class Image;
class StockBadge;

/// The pudding button: for a while the level's clock stands still and nobody loses patience.
class PuddingItemController final : public Component {
public:
    /// Real seconds.
    float itemDurationEffect = 10;
    Ref<GameController> gameController;
    Template<GamePlayBuyItemPanelController> buyItemPanelPrefab;
    /// Where the buy panel opens.
    Ref<Object> overlayCanvas;
    Ref<StockBadge> stockBadge;
    /// Runs down while the pudding acts.
    Ref<Image> countDown;

    void OnClickPudding();

private:
    void OnStart() override;
    bool IsAvailable() const;
    void OnReturnFromBuyPanel();
    /// Runs on while a popup hides the button, or the customers would wait for ever.
    Routine Use();

    bool canInteract = true;
};

}  // namespace sizzlyn
