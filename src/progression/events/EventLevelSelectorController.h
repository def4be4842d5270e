#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/data/content/LevelId.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class EventLevelBtnContainer;
class EventLevelBtnController;
class EventRewardIntroController;
class Label;
class LevelCard;
class LevelListScroll;
struct EventCourse;

/// The level list of an event restaurant; one serves both. Its own object stays switched on, so that it can be found by
/// type.
class EventLevelSelectorController final : public Popup {
public:
    /// The furthest level that was started, as analytics was told it.
    static constexpr std::string_view CURRENT_LEVEL = "current_level";

    Ref<Object> levelSelectPanel;
    Ref<Label> restaurantText;
    Ref<LevelListScroll> scroll;
    Ref<LevelCard> card;
    /// Takes the place of Play on a level that was won.
    Ref<Object> wonNotice;
    Ref<Object> overlayCanvas;
    Template<EventLevelBtnContainer> levelContainerPrefab;
    Template<EventRewardIntroController> eventIntroPrefab;
    Template<> tapParticle;

    /// A stall on the map: leads to the list by way of the prize that is still to be won.
    void OnClickStall(int chapter);
    void Init(int chapter);
    void HidePanel();
    void OnHide() override { HidePanel(); }
    int EventResId() const { return eventResId; }

    /// The button's level must be the current one.
    void OnSelectLevel(EventLevelBtnController& button);
    /// The level whose button selects itself when the list is built.
    int GetFocusLevelIndex() const { return focusLevelIndex; }
    int GetContentScrollPos(int levelIndex) const;

    /// Shows what the box ahead holds, and answers whether there is one.
    bool ShowPreview(int chapter) const;
    /// Pays the box's reward and lists the next chunk.
    void OnClickOpenLevelBox();
    void OnClickPlay();

private:
    void OnStart() override { StartRoutine(ReopenAfterLevel()); }
    void OnClosed() override;

    Routine ReopenAfterLevel();
    void LayOut(const EventCourse& course);
    void ClearRows();
    void ScrollTo(int level) const;
    Routine DelayLoadLevel(LevelId level);

    int eventResId = FIRST_EVENT_CHAPTER;
    int focusLevelIndex = 1;
    std::vector<Ref<EventLevelBtnContainer>> activeLvlContainer;
    Ref<EventLevelBtnController> currentLevelBtn;
    RoutineHandle starting;
};

}  // namespace sizzlyn
