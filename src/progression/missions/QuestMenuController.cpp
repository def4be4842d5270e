/*
 * Sets the badges, starts the loading of the missions, and runs the toasts and the tutorial side
 * by side. The button and the tutorial's tap share one handler, which clears the badges and opens
 * the panel.
 */
#include "progression/missions/QuestMenuController.h"

#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/input/PointerTarget.h"
#include "foundation/data/DataController.h"
#include "progression/FeatureHint.h"
#include "progression/Features.h"
#include "progression/missions/QuestController.h"
#include "progression/missions/QuestFloatUpNotification.h"
#include "progression/missions/QuestPanelController.h"

namespace sizzlyn {
namespace {

constexpr double CLICK_GUARD_SECONDS = 0.5;
// A toast starts its exit after 1.5 seconds, which leaves 0.75 for the exit before the next one
// begins.
constexpr double TOAST_SECONDS = 2.25;

}  // namespace

void QuestMenuController::OnCreate() {
    DisplayQuestIcon();
    QuestController::instance->InitiateQuest();
    StartRoutine(DisplayFloatNotification());
    StartRoutine(DisplayQuestTutorial());
}

void QuestMenuController::DisplayQuestIcon() const {
    const QuestController& quests = *QuestController::instance;
    questBtn->SetActive(QuestController::IsQuestUnlocked());
    newQuestNoti->SetActive(quests.newQuestActived);
    questCompletedNoti->SetActive(quests.HasClaimableQuest());
}

void QuestMenuController::OnClickQuestBtn() {
    QuestController::instance->newQuestActived = false;
    newQuestNoti->SetActive(false);
    questCompletedNoti->SetActive(false);

    // Of two taps at 10.0 and 10.3 seconds only the first opens a panel. The stamp starts at minus
    // infinity, so the first tap gets through at any time.
    if (Time::Now() - clickTimeStamp < CLICK_GUARD_SECONDS) return;
    clickTimeStamp = Time::Now();
    if (!Features::MainMenu().IsRewarding()) questPanelPrefab.Instantiate(*cameraCanvas);
}

Routine QuestMenuController::DisplayFloatNotification() {
    co_await NextFrame();
    // A copy, since the player may swap a mission meanwhile.
    for (const Ref<Quest>& quest : std::vector(QuestController::instance->activeQuests)) {
        if (quest->isClaimed || quest->tmpCount == quest->count) continue;
        floatUpNotification->Init(*quest);
        co_await Seconds(TOAST_SECONDS);
        // Set only after the wait, because the toast reads tmpCount half a second in as the start
        // of its count. Set earlier, it would leave nothing to count.
        quest->tmpCount = quest->count;
    }
    floatUpNotification->HideFloatNotification();
}

Routine QuestMenuController::DisplayQuestTutorial() {
    if (!QuestController::IsQuestUnlocked() || DataController::instance->IsTutorialCompleted(TUTORIAL_ID)) co_return;

    // Whatever else the menu has to show comes first.
    do {
        // Looks again once a second, for as long as something covers the button or a reward is
        // running.
        co_await Seconds(1);
    } while (!IsButtonInTheClear());

    if (!DataController::instance->HasRestaurantTutorial(TUTORIAL_ID)) co_return;
    DataController::instance->SaveData(true);
    questTutorialPrefab.Instantiate().onTap = Guard([this] { OnClickQuestBtn(); });
}

bool QuestMenuController::IsButtonInTheClear() const {
    // The front target at the button's place must be the button itself, so a popup that lies over
    // it and takes input makes this false.
    const PointerTarget* front = InputRouter::TargetAt(Screen::FromWorld(questBtn->Position()));
    return front && &front->Owner() == questBtn && !Features::MainMenu().IsRewarding();
}

}  // namespace sizzlyn
