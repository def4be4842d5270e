#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

/// Announces a new player level, with some rubies to claim.
class LevelUpPanelController final : public Popup {
public:
    Ref<Label> levelText;
    Ref<Label> rewardText;
    Template<> tapEffect;

    static LevelUpPanelController& Spawn(const Template<LevelUpPanelController>& panel, int level, int rewards,
                                         Object& parent);
    void Init(int level, int rubies);
    /// Pays once, and leaves the panel open.
    void OnClickClaim();
    /// Closes, and then brings what the menu has next.
    void DelayDeactive() { Close(LEAVE_SECONDS); }
    void OnHide() override { DelayDeactive(); }

private:
    static constexpr float LEAVE_SECONDS = 1;

    void OnClosed() override;

    int rewards = 0;
    bool isClaimed = false;
};

}  // namespace sizzlyn
