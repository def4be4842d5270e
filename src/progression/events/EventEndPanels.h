#pragma once

#include <array>
#include <string_view>

#include "foundation/data/content/LevelId.h"
#include "play/panels/LosePanelController.h"
#include "play/panels/WinPanelController.h"
#include "progression/events/EventCourse.h"

namespace sizzlyn {

/// The five levels of a chunk and the event's countdown, as both of its end panels show them.
struct EventStrip {
    struct Step {
        Ref<Label> number;
        Ref<Image> icon;
        Ref<Object> tick;
        Ref<Object> focusFrame;
    };

    std::array<Step, EventCourse::CHUNK_LEVELS> steps;
    /// Won, next and locked.
    std::array<std::string_view, 3> levelIconSprites;
    Ref<Label> countDownText;

    void ShowChunkOf(LevelId level) const;
};

/// Closes a won event level, and records it at once. It pays no gold and no experience.
class EventWinPanelController final : public WinPanelController {
public:
    EventStrip strip;

    void Init(int goldCollected, int xpReward) override;
};

/// Closes a lost event level. Its replay is the usual one, which goes by the level's own restaurant.
class EventLosePanel final : public LosePanelController {
public:
    EventStrip strip;

    void Init(const LevelRun& run) override;
};

}  // namespace sizzlyn
