#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/data/content/LevelId.h"
#include "play/LevelServices.h"
#include "progression/levels/LevelRows.h"

namespace sizzlyn {

class LevelBtnContainer;
class LevelBtnController;
class LevelCard;
class LevelListScroll;

/// The detail panel's first tab: lists a restaurant's levels up to the group that the player has reached, shows the
/// selected one on the card, and starts it.
class LevelSelectorController final : public Component, public ILevelStarter {
public:
    /// The first level whose key takes a second win.
    static constexpr LevelId SECOND_WIN_LESSON{1, 11};

    Ref<Object> levelSelectPanel;
    Ref<Object> levelContainer;
    Ref<LevelListScroll> scroll;
    Ref<LevelCard> card;
    /// Takes the place of the goals and of Play on a level that was won three times.
    Ref<Object> notify;
    Ref<Object> extraJob;
    Template<LevelBtnContainer> levelContainerPrefab;
    Template<> tapParticle;
    /// Opens the buy-energy panel.
    std::function<void()> onOutOfEnergy;

    void Init(int chapter);
    void HidePanel();

    // Choosing a level
    /// The button's level must be the current one.
    void OnSelectLevel(LevelBtnController& button);
    void ShowDetailLevel(int chapter, int id) const;
    void OnFindExtraJob();
    /// Null when the level is not listed.
    LevelBtnController* GetLevelBtn(int chapter, int id) const;
    /// The level whose button selects itself when the list is built.
    int GetFocusLevelIndex() const;

    // Scrolling
    int GetContentScrollPos(int levelIndex) const;
    void FocusLevel(int level) const;
    void FocusBoxKey() const;
    /// Scrolls to the first level without its key, and announces the selected one.
    void FocusCurrentLevel() const;

    // The key box
    bool IsEnableGiftBox();
    /// Lists the next group or, after the last, completes the restaurant.
    void OnClickOpenLevelBox();

    void OnClickPlay() override;

private:
    void LayOut(int chapter, const std::vector<LevelRow>& rows);
    void ClearRows();
    void ChooseFocus(int chapter, int lastListed);
    Routine DelayLoadLevel();

    std::vector<Ref<LevelBtnContainer>> activeLvlContainer;
    Ref<LevelBtnController> currentLevelBtn;
    int focusLevelIndex = 1;
    RoutineHandle starting;
};

}  // namespace sizzlyn
