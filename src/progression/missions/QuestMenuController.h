#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace sizzlyn {

class FeatureHint;
class QuestFloatUpNotification;
class QuestPanelController;

/// The missions in the main menu: their button with its badges, its tutorial, and the toasts that report progress.
class QuestMenuController final : public Component {
public:
    static constexpr int TUTORIAL_ID = 7;

    Ref<Object> questBtn;
    Ref<Object> newQuestNoti;
    Ref<Object> questCompletedNoti;
    Ref<Object> cameraCanvas;
    Ref<QuestFloatUpNotification> floatUpNotification;
    Template<QuestPanelController> questPanelPrefab;
    Template<FeatureHint> questTutorialPrefab;

    void OnClickQuestBtn();

private:
    void OnCreate() override;

    void DisplayQuestIcon() const;
    Routine DisplayFloatNotification();
    Routine DisplayQuestTutorial();
    bool IsButtonInTheClear() const;

    double clickTimeStamp = -std::numeric_limits<double>::infinity();
};

}  // namespace sizzlyn
