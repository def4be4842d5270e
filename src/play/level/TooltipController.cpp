/*
 * Fills a small tip panel with the wording, icon and amount for one goal of the current level, and
 * closes it on a later press. The goals are read afresh from the current level at each tap. The
 * handlers set the description themselves, and Open then deals with the icon, the amount and
 * showing the panel.
 */
#include "play/level/TooltipController.h"

#include "engine/draw/Image.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/Label.h"
#include "foundation/data/LevelDataController.h"
#include "play/Descriptions.h"
#include "play/level/LevelRun.h"

namespace sizzlyn {
namespace {

LevelGoals Goals() {
    return LevelGoals::Of(*LevelDataController::instance->currentLevel);
}

template <class Kind, class... Args>
void Describe(Label& label, Kind kind, const Args&... arguments) {
    // A kind without a key leaves the label with the wording it had.
    if (const std::string_view key = DescriptionOf(kind); !key.empty()) label.SetKey(key, arguments...);
}

}  // namespace

void TooltipController::OnClickObjectiveTips() {
    const LevelGoals goals = Goals();
    Describe(*descriptionText, goals.objectiveType, goals.objective);
    Open(IconOf(goals.objectiveType), std::to_string(goals.objective));
}

void TooltipController::OnClickLimitTips() {
    Describe(*descriptionText, Goals().limitType);
    Open(IconOf(Goals().limitType), {});
}

void TooltipController::OnClickConditionTips() {
    Describe(*descriptionText, Goals().conditionType);
    Open(IconOf(Goals().conditionType), {});
}

void TooltipController::Open(std::string_view iconArt, std::string_view amount) {
    if (icon) {
        icon->SetArt(iconArt);
        // Empty art or an empty amount switches its object off, so nothing from an earlier tip
        // stays in view.
        icon->Owner().SetActive(!iconArt.empty());
    }
    if (amountText) {
        amountText->SetText(amount);
        amountText->Owner().SetActive(!amount.empty());
    }
    tipPanel->SetActive(true);
    openedInFrame = Time::Frame();
}

void TooltipController::OnUpdate() {
    // A quick tap is pressed and let go within the frame in which it opens the tip.
    if (Input().WasPressed() && Time::Frame() != openedInFrame) tipPanel->SetActive(false);
}

}  // namespace sizzlyn
