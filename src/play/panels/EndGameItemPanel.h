#pragma once

#include "engine/scene/Template.h"
#include "play/LevelServices.h"

namespace sizzlyn {

/// Opens the offer to go on with a level that has stopped short.
class EndGameItemPanel final : public Component {
public:
    static constexpr int FREE_BOOSTERS = 3;

    /// Without one, no continue is offered.
    Template<IContinueOffer> buyOrWatchPanelPrefab;
    /// Where the level's popups go.
    Ref<Object> gamePlayCanvas;
    /// Set by the popup: a video earns only one continue in a level.
    bool hasWatchAds = false;

    bool CanOffer() const { return static_cast<bool>(buyOrWatchPanelPrefab); }
    /// The first offer of each booster comes with a few of it for free.
    void Init(int itemId) const;
};

}  // namespace sizzlyn
