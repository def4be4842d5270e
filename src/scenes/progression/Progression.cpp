/*
 * Assembles the progression features from the builders of the other screens: one function adds the
 * managers, which need no menu, and the other adds the widgets to a given menu.
 */
#include "scenes/progression/Progression.h"

#include "engine/scene/Object.h"
#include "progression/achievements/AchivementController.h"
#include "progression/achievements/AchivementTracker.h"
#include "progression/missions/QuestController.h"
#include "progression/reminders/PushNotification.h"
#include "scenes/progression/AchievementScreens.h"
#include "scenes/progression/DailyRewardScreen.h"
#include "scenes/progression/EnergyScreens.h"
#include "scenes/progression/EventScreens.h"
#include "scenes/progression/MissionScreens.h"
#include "scenes/progression/TruckScreens.h"

namespace sizzlyn {

void AddProgressionManagers(Object& parent) {
    // The quest pool is handed over right after the controller is added.
    parent.AddChild("QuestController").Add<QuestController>().registerQuests = MakeQuestPool();
    // The controller and the tracker share one object, so removing that object takes both away.
    Object& achievements = parent.AddChild("AchivementController");
    achievements.Add<AchivementController>();
    achievements.Add<AchivementTracker>();
    parent.AddChild("PushNotification").Add<PushNotification>();
}

void AddProgression(MenuScene& menu) {
    AddEnergyBar(menu);
    AddMissions(menu);
    AddDailyReward(menu);
    AddAchievements(menu);
    AddTruck(menu);
    AddEventRestaurants(menu);
}

}  // namespace sizzlyn
