#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "foundation/data/content/LevelId.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class ChristmasPackController;
class Label;

/// The winter sale: a button on the menu and a panel of ruby packs, which opens by itself once in each run of the app.
/// Its own object stays switched on.
class ChristmasEventController final : public Popup {
public:
    static constexpr LevelId BEGINS_AFTER{1, 12};
    /// Days of the year, in UTC.
    static constexpr int FIRST_DAY = 331;
    static constexpr int LAST_DAY = 5;

    Ref<Object> eventBtn;
    Ref<Object> eventPanel;
    /// Both stay hidden once the end day has passed.
    Ref<Label> eventBtnCountdown;
    Ref<Label> eventPanelCountDown;
    std::vector<Ref<ChristmasPackController>> packControllers;

    static bool IsEventActive();
    /// Whether the first season, the only one with a countdown, is over.
    static bool IsPastEndDay();

    void OnClickOpenPanel();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

private:
    void OnStart() override { StartRoutine(Announce()); }
    void OnClosed() override;

    Routine Announce();
    Routine UpdateCountDown();
    bool HasPackLeft() const;
};

}  // namespace sizzlyn
