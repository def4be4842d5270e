#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"

namespace sizzlyn {

/// Announces a new player level, with some rubies to claim.
class LevelUpPanelController final : public Component {
public:
    Ref<Label> levelText;
    Ref<Label> rewardText;
    Ref<Animator> anim;
    Template<> tapEffect;

    static LevelUpPanelController& Spawn(const Template<LevelUpPanelController>& panel, int level, int rewards,
                                         Object& parent);
    void Init(int level, int rubies);
    /// Pays once, and leaves the panel open.
    void OnClickClaim();
    void DelayDeactive();

private:
    Routine Leave();

    int rewards = 0;
    bool isClaimed = false;
    RoutineHandle leaving;
};

}  // namespace sizzlyn
