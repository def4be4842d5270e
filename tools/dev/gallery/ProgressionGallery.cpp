/*
 * Stages pictures of energy, missions, daily rewards, achievements, the ice cream truck and event
 * restaurants. InMenu gives each entry the same player and a loaded main menu, runs one staging
 * function and waits a second. The stagings write progress into the shared data controllers first
 * and then open a panel by a tap or a direct call, so the panel finds that progress when it
 * appears. The two entries for the end of an event level go on from the menu into a level.
 */
#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/EventDataController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "menus/hub/MainMenuController.h"
#include "play/level/GameController.h"
#include "play/panels/LosePanelController.h"
#include "progression/achievements/AchivementController.h"
#include "progression/daily/DailyRewardController.h"
#include "progression/energy/EnergyController.h"
#include "progression/events/EventLevelSelectorController.h"
#include "progression/missions/QuestController.h"
#include "progression/missions/QuestMenuController.h"
#include "progression/truck/IceCreamController.h"
#include "scenes/level/BoosterWidgets.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/OpenLevel.h"
#include "tools/driver/Progress.h"
#include "tools/driver/Shopping.h"

namespace sizzlyn {
namespace {

using Staging = std::function<void(Driver&)>;

/// The map of a player in the second restaurant, and whatever `open` then brings up.
GalleryEntry InMenu(const std::string& name, Staging open) {
    // The player is loaded before the menu is visited, so the menu is built from that player's
    // data. The staging runs last and can therefore find the menu's controllers and buttons.
    return {"progression_" + name, [open = std::move(open)](Driver& game) {
                LoadPlayer(24);
                VisitMenu(game);
                open(game);
                game.Advance(1);
            }};
}

void SellEnergy(Driver& game) {
    DataController::instance->SetEnergy(0);
    game.TapAction("EnergyController::OpenBuyEnergyPanel");
}

void RunOnUnlimitedEnergy(Driver&) {
    DataController::instance->AddUnlimitedEnergy(120);
}

// Fills the first mission and half of the second, so both states show in one picture. The list
// holds pointers, so this changes the live missions; it needs at least two of them.
void AdvanceMissions() {
    const auto& quests = QuestController::instance->activeQuests;
    quests[0]->count = quests[0]->rewardThreshold;
    quests[1]->count = quests[1]->rewardThreshold / 2;
}

void OpenMissions(Driver& game) {
    AdvanceMissions();
    game.TapAction("QuestMenuController::OnClickQuestBtn");
}

// Marks each mission as claimed as well as complete, whereas AdvanceMissions leaves the claims
// alone.
void FinishMissions(Driver& game) {
    for (Quest* quest : QuestController::instance->activeQuests) {
        quest->count = quest->rewardThreshold;
        quest->isClaimed = true;
    }
    game.TapAction("QuestMenuController::OnClickQuestBtn");
}

void ToastMissions(Driver& game) {
    AdvanceMissions();
    DailyRewardController::AdvanceLadder();
    // InMenu has already shown the menu once, before these missions advanced. Loading it again
    // lets it start with the new progress.
    game.LoadScene(SceneNames::MAIN_MENU);
    game.Advance(0.5);
}

void IntroduceMissions(Driver& game) {
    // Taking the id off the list of tutorials makes this one count as unseen. The menu was first
    // visited with the old list, so it is visited again below.
    std::erase(DataController::instance->GetTutorialData(), QuestMenuController::TUTORIAL_ID);
    VisitMenu(game);
    game.Advance(1);
}

void OpenDailyReward(Driver&) {
    // The stored progress must be written before the controller is asked to display the reward.
    Prefs().SetInt(DailyRewardController::RECEIVED_PROGRESS, 3);
    Find<MainMenuController>()->DislayDailyReward();
}

void OpenAchievements(Driver& game) {
    AchivementController::GetAchivementData(AchivementID::Achivement_1) = {"Achivement_1", 410, 2};
    AchivementController::GetAchivementData(AchivementID::Achivement_3) = {"Achivement_3", 160, 1};
    game.TapPath("SideMenu/Button");
    game.TapPath("AchievementsSlot/Achievements");
}

/// The truck's panel at that level, after so many of its two tutorials, and then a tap on a path.
Staging OpenTruck(int level, int tutorials, std::string thenTap = {}) {
    // Level and rubies are set before the panel opens. Each round of the loop dismisses one hint,
    // so with 0 tutorials the first is still showing, with 1 the second, and with 2 the panel is
    // free for the optional tap.
    return [level, tutorials, thenTap = std::move(thenTap)](Driver& game) {
        DataController::instance->SetIceCreamTimeLevel(level);
        DataController::instance->SetRuby(1000);
        Find<IceCreamController>()->OnBtnIceCreamCarClick();
        for (int i = 0; i < tutorials; ++i) game.TapAction("FeatureHint::OnClickTut");
        if (!thenTap.empty()) game.TapPath(thenTap);
    };
}

// Levels come in groups of five, and the reward index marked here is that of the group before the
// last one begun. A count of 6 or 10 gives index 0, and 11 would give 1; up to 5 nothing is
// marked. After 10 wins the second group is thus complete but its reward not yet marked.
void WinEventLevels(int chapter, int count) {
    for (int level = 1; level <= count; ++level) EventDataController::instance->SetLevelState(chapter, level, 1);
    if (count > 5) EventDataController::instance->SetRestaurantRewarded(chapter, (count - 1) / 5 - 1);
}

// The member pointer picks how the event is entered: OnClickStall for the intro, Init for the list
// of levels.
Staging OpenEvent(int chapter, int won, void (EventLevelSelectorController::*open)(int)) {
    return [=](Driver&) {
        // Or the tutorials for getting these boosters would cover the list.
        for (const int booster : LEVEL_BOOSTERS) DataController::instance->HasRestaurantTutorial(booster + 1);
        // The opening call receives only the chapter, so the wins have to be recorded before it.
        WinEventLevels(chapter, won);
        (Find<EventLevelSelectorController>()->*open)(chapter);
    };
}

Staging EndEventLevel(int chapter, bool isWon) {
    return [=](Driver& game) {
        WinEventLevels(chapter, 2);
        // Two wins come first, which makes level 3 the next one in the event.
        OpenLevel(game, {chapter, 3});
        GameController& level = *Find<GameController>();
        // The level is ended only once play has begun, since opening it does not mean that it is
        // being played yet.
        game.AdvanceUntil([&level] { return level.isPlaying; });
        // A win goes through the level's own completion; a loss skips play and hands the current
        // run to the lose panel.
        isWon ? level.OnClickCompleteLevel() : level.losePanel->Init(level.run);
        game.AdvanceUntil([] { return Find<EndPanel>() != nullptr; });
    };
}

}  // namespace

GalleryEntries ProgressionGallery() {
    using Selector = EventLevelSelectorController;
    return {
        InMenu("energy_unlimited", RunOnUnlimitedEnergy),
        InMenu("energy_panel", SellEnergy),
        InMenu("missions", OpenMissions),
        InMenu("missions_chest", FinishMissions),
        InMenu("missions_toast", ToastMissions),
        InMenu("missions_tutorial", IntroduceMissions),
        InMenu("daily_reward", OpenDailyReward),
        InMenu("achievements", OpenAchievements),
        InMenu("truck", OpenTruck(2, 2)),
        InMenu("truck_claim_tutorial", OpenTruck(0, 0)),
        InMenu("truck_upgrade_tutorial", OpenTruck(0, 1)),
        InMenu("truck_upgraded", OpenTruck(5, 2, "Panel/Upgrade")),
        InMenu("truck_info", OpenTruck(6, 2, "Panel/Info")),
        InMenu("event_intro", OpenEvent(52, 6, &Selector::OnClickStall)),
        InMenu("event_levels", OpenEvent(51, 2, &Selector::Init)),
        InMenu("event_box", OpenEvent(52, 10, &Selector::Init)),
        InMenu("event_win", EndEventLevel(51, true)),
        InMenu("event_lose", EndEventLevel(52, false)),
    };
}

}  // namespace sizzlyn
