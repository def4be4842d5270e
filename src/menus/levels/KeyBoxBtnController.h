#pragma once

#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "menus/levels/LevelGroup.h"

namespace sizzlyn {

class Animator;
class KeyPanelController;
class Label;
class LevelSelectorController;
class Skeleton;
class UIView;

/// The chest at the end of the level list. It takes in each key as it is won, and opens once its group has given all.
class KeyBoxBtnController final : public Component {
public:
    static constexpr int TUTORIAL_ID = 6000;
    static constexpr int GROUP_RUBIES = 10;

    Ref<Skeleton> boxSkeleton;
    Ref<Skeleton> keySkeleton;
    Ref<Label> keyCountText;
    Ref<Animator> KeyCountPanel;
    /// Shown while the box can be opened: behind the chest, and in front of it.
    Ref<Object> shine;
    Ref<Object> sparkle;
    Ref<Object> hand;
    /// Swallows taps and the back key while the box opens: leaving the tab would take the box and its reward away.
    Template<UIView> inputShield;
    Template<KeyPanelController> keyPanelPrefab;
    Template<Skeleton> keyPropPrefab;
    Template<> openBoxEffectPrefab;
    Template<> finishLevelEffectPrefab;
    /// Points at the box, the first time that one is full.
    std::function<void()> mysteryBoxTutorial;

    void OnClickBox();

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool CanOpen() const { return group.keys >= group.end; }
    void ShowCount(int keys) const;
    Routine CollectKey();
    Routine FlyKeyFrom(int level);
    void AnnounceFullBox();
    Routine DelayOpenBox();
    void GrantGroupReward() const;

    Ref<LevelSelectorController> levelSelector;
    int chapter = 0;
    LevelGroup group;
    bool isCollectingKey = false;
    bool hasClickOpenBox = false;
    bool canInstruction = false;
    double instructionTime = 0;
};

}  // namespace sizzlyn
