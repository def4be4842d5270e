#pragma once

#include "engine/scene/Template.h"
#include "tutorials/events/GameEvent.h"

namespace sizzlyn {

class PlayBtnTutorialPanel;

/// Points at Play the first time that one level is selected.
class PlayBtnTutorial final : public GameEvent {
public:
    int chapter = 0;
    int level = 0;
    Template<PlayBtnTutorialPanel> playBtnTutorialPrefab;

    void Handle(const Message& message) override;
};

}  // namespace sizzlyn
