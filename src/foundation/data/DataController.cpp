/*
 * Loads the tables and the player's save, opens the first scene, and decides when the save is
 * written. `LoadData` reads everything in first, then prepares the controllers that depend on it.
 * Ordinary changes are queued by `SaveData(bool)` and written by `OnUpdate` after a delay; pausing
 * or quitting writes them at once. Resets build a new record from the loaded tables, so those must
 * be there first. The remaining methods answer questions about restaurants, rewards and the user
 * from the same save.
 */
#include "foundation/data/DataController.h"

#include <algorithm>
#include <utility>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/EventDataController.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/StartupHooks.h"
#include "foundation/data/content/TutorialScene.h"
#include "foundation/online/APIController.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/ui/flow/SceneController.h"

namespace sizzlyn {
namespace {

constexpr LevelId FIRST_LEVEL{1, 1};
constexpr std::size_t SHORTEST_RESTAURANT_TEXT = 12;

// Does nothing where no object offers the notifications.
void ScheduleNotifications() {
    if (auto* notifications = Find<INotificationStartup>()) notifications->SetUpNotification();
}

std::string_view UserTypeName(LoginType type) {
    if (type == LoginType::SignedIn) return "user_facebook";
    return type == LoginType::Apple ? "user_apple" : "user_not_login";
}

}  // namespace

// `BoosterStock` keeps both by reference, so it sees later changes to the save and the restaurants
// without being told.
DataController::DataController()
    : RestaurantProgress(FILE_NAME), PlayerState(gameData), BoosterStock(gameData, restaurantDatas) {}

void DataController::LoadData() {
    LoadLocalData();
    PrepareGameData();
}

void DataController::LoadLocalData() {
    // Changes that are still waiting for their write must be in the file that is about to be read back.
    if (!pendingWrites.empty()) WriteSave();

    LoadTables();
    // The tables come before this, because the save is read with the catalogue, and the new record
    // that replaces an unreadable one is built from them.
    if (!LoadSave(itemsData, LevelDataController::ListLevels())) ResetData();
    EventDataController::instance->LoadData();
}

void DataController::LoadTables() {
    using Tables = FirebaseServiceController;
    deviceIdData = Tables::GetDeviceId().ParseOrDefault<DeviceIdData>();
    version = Tables::GetVersionApp().ParseOrDefault<VersionApp>();
    extraJobData = Tables::GetExtraJobData().ParseOrDefault<ExtraJobData>();
    // Stored, so that a player stays in a test group after the remote key is gone.
    if (const std::string group = Tables::GetABtestingIndex(); !group.empty()) {
        Prefs().SetString(Tables::AB_TESTING, group);
    }
    adsRewardData = Tables::GetAdsRewardData().ParseOrDefault<AdsRewards>();
    IsShowMiniShop = Tables::GetABTestShop();
    itemsData = Tables::GetItemsData().ParseOrDefault<ItemsData>();
    LoadRestaurants(Tables::GetRestaurantData, FIRST_LEVEL.chapter, SHORTEST_RESTAURANT_TEXT);
}

void DataController::PrepareGameData() {
    PlayerClassifyController::instance->LoadData();
    if (auto* tutorials = Find<ITutorialStartup>()) tutorials->InitiateGameEvent();
    LevelDataController::instance->LoadLevel(FIRST_LEVEL.chapter, FIRST_LEVEL.id);
    ForgetSpendingOfOtherDays();
    LoadFirstScene();
    CheckUser();
    ScheduleNotifications();
}

void DataController::LoadFirstScene() {
    const TutorialScene& firstPlay = *TutorialScene::Of(FIRST_LEVEL);
    // A player who has not passed the first level goes straight into its tutorial, if there is
    // one; everybody else starts at the main menu.
    if (GetLevelState(FIRST_LEVEL.chapter, FIRST_LEVEL.id) == 0 && HasRestaurantTutorial(firstPlay.TutorialId())) {
        currentChapter = FIRST_LEVEL.chapter;
        SceneController::instance->LoadScene(firstPlay.sceneName, /*saveData=*/true);
    } else {
        SceneController::instance->LoadScene(SceneNames::MAIN_MENU, /*saveData=*/false);
    }
}

void DataController::SaveData(bool postData) {
    // Nothing is queued before a save is loaded. The delay is the same for each entry, so the
    // queue stays in order of due time and `OnUpdate` need look only at the front.
    if (IsLoaded()) pendingWrites.push_back({Deadline::In(SAVE_DELAY, TimeBase::Real), postData});
}

// Written without delay, and with the record's own `SaveTime` rather than a new stamp.
void DataController::SaveData(GameData record) {
    SetSave(std::move(record));
    WriteSave();
}

void DataController::OnUpdate() {
    while (!pendingWrites.empty() && pendingWrites.front().due.HasPassed()) {
        // Copied out and removed before the write, so the entry is gone whatever the write sets
        // off.
        const bool postData = pendingWrites.front().postData;
        pendingWrites.pop_front();
        WriteStamped(postData);
    }
}

void DataController::OnAppPause(bool paused) {
    if (paused) FlushPendingWrites();
}

void DataController::OnAppQuit() {
    FlushPendingWrites();
    if (IsLoaded()) ScheduleNotifications();
}

void DataController::FlushPendingWrites() {
    // Takes the whole queue, so quitting after a pause does not write again. Three waiting changes
    // become one write, which is uploaded if any of them asked for it.
    const auto writes = std::exchange(pendingWrites, {});
    if (!writes.empty()) WriteStamped(std::ranges::any_of(writes, &PendingWrite::postData));
}

void DataController::WriteStamped(bool postData) {
    // Stamped before the write, so that the file carries the new time.
    gameData.SaveTime = Host().clock->LocalNow().ticks;
    WriteSave();
    if (postData && DatabaseController::instance) DatabaseController::instance->PostData();
}

GameData DataController::FreshSave() const {
    return GameData(itemsData, restaurantDatas, LevelDataController::ListLevels(), Now());
}

void DataController::ResetData() {
    SetSave(FreshSave());
    SaveData(false);
}

void DataController::ResetAllData() {
    // The account can be deleted from the login scene, before anything was loaded.
    if (!IsLoaded()) LoadTables();
    // A guest's reset stays local: the new record is queued without an upload.
    if (GetLoginType() == LoginType::Guest) {
        ResetData();
        // If the event file was deleted with the account, what is in memory must not bring it back at quit.
        EventDataController::instance->LoadData();
        return;
    }

    GameData fresh = FreshSave();
    // The id is carried over, so the emptied record still belongs to the same account.
    fresh.userID = gameData.userID;
    SetSave(std::move(fresh));
    // Written at once, because `LoadData` reads the save back and would otherwise find the old
    // one.
    WriteStamped(true);
    LoadData();
}

// Changes the record in place and returns the same one, not a copy.
GameData& DataController::CheckUpdateLevelState(GameData& record) {
    record.RemoveDuplicateLevelStates();
    return record;
}

bool DataController::IsRestaurantUnlocked(int id) {
    const RestaurantData* restaurant = GetRestaurantById(id);
    return restaurant && GetTotalKeyGranted() >= restaurant->keyRequired;
}

// Counts the restaurants within reach. With 12 keys and requirements of 0, 10 and 25 it gives 2,
// which is the highest id as long as ids run from 1 and requirements rise with them.
int DataController::GetHighestRestaurant() {
    const int keys = GetTotalKeyGranted();
    return static_cast<int>(std::ranges::count_if(restaurantDatas, [keys](const RestaurantData& restaurant) {
        return restaurant.id <= MAX_RESTAURANT && keys >= restaurant.keyRequired;
    }));
}

int DataController::HighestRestaurant() {
    int& highest = gameData.highestRestaurant;
    // The stored value is worked out again when it is unset or behind the chapter being played.
    // The result goes into the save in memory, but no write is queued.
    if (highest <= 0 || highest < currentChapter) highest = GetHighestRestaurant();
    highest = std::min(highest, MAX_RESTAURANT);
    return highest;
}

void DataController::SetHighestRestaurant(int value) {
    // Never lowers the stored value. One above `MAX_RESTAURANT` is ignored rather than cut down to
    // it.
    if (value <= MAX_RESTAURANT) gameData.highestRestaurant = std::max(gameData.highestRestaurant, value);
}

bool DataController::HasRestaurantRewarded(int chapterId) {
    // Early versions kept the mark in the preferences.
    if (Prefs().GetInt(fmt::format("res_reward{}", chapterId)) == 1) MarkRestaurantRewarded(chapterId);
    const std::vector<int>& marks = gameData.restaurantRewardRecords;
    // Chapters count from 1 and the list from 0. A list that is too short means that the chapter
    // has not been rewarded.
    return chapterId >= 1 && chapterId <= std::ssize(marks) && marks[chapterId - 1] == 1;
}

void DataController::SetRestaurantRewarded(int chapterId) {
    MarkRestaurantRewarded(chapterId);
    SaveData(true);
}

void DataController::MarkRestaurantRewarded(int chapterId) {
    if (chapterId < 1) return;
    std::vector<int>& marks = gameData.restaurantRewardRecords;
    // Grows just far enough: marking chapter 5 in a list of 2 leaves chapters 3 and 4 at 0.
    if (chapterId > std::ssize(marks)) marks.resize(chapterId);
    marks[chapterId - 1] = 1;
}

LevelDataPtr DataController::FindLevel(int chapter, int levelId) const {
    return LevelDataController::instance->GetLevelData(chapter, levelId);
}

PlayerTier DataController::Tier() const {
    // In earlier chapters the stored tier is kept but has no effect.
    return currentChapter >= FIRST_TIERED_CHAPTER ? gameData.playerTier : PlayerTier::Normal;
}

bool DataController::IsTestUser() const {
    // Either id is enough, so a listed device counts whichever user is on it.
    return deviceIdData.CheckDeviceId(gameData.userID) || deviceIdData.CheckDeviceId(Host().device->UniqueId());
}

void DataController::CheckUser() const {
    if (APIController::Instance) APIController::Instance->LogEventTrackingUserType(UserTypeName(GetLoginType()));
}

// True when the version in the loaded table is newer than the installed app.
bool DataController::CheckVersion() const {
    return version.IsNewerThan(Host().device->AppVersion());
}

}  // namespace sizzlyn
