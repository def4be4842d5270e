#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "foundation/data/BoosterStock.h"
#include "foundation/data/PlayerState.h"
#include "foundation/data/RestaurantProgress.h"
#include "foundation/data/content/AdsRewards.h"
#include "foundation/data/content/DeviceIdData.h"
#include "foundation/data/content/ExtraJobData.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/data/content/VersionApp.h"

namespace sizzlyn {

/// Owns the player's save and the content that it refers to: loads them, starts the game on them, and writes the save.
/// Most accessors are in its bases: `RestaurantProgress` (levels, keys, upgrades), `PlayerState` (currencies, energy,
/// timers, flags) and `BoosterStock`. Whoever changes something calls `SaveData` afterwards.
class DataController final : public Component,
                             public Singleton<DataController>,
                             public RestaurantProgress,
                             public PlayerState,
                             public BoosterStock {
public:
    static constexpr std::string_view FILE_NAME = "data.dat";
    static constexpr float SAVE_DELAY = 0.1f;

    VersionApp version;
    ExtraJobData extraJobData;
    DeviceIdData deviceIdData;
    AdsRewards adsRewardData;
    /// 1 puts the starter pack and the flash sale into the in-level offers.
    int IsShowMiniShop = 0;

    DataController();

    // Start-up

    /// `LoadLocalData`, then `PrepareGameData`.
    void LoadData();
    /// Reads the tables and the save. A missing or unreadable save gives a fresh one.
    void LoadLocalData();
    /// Readies all that depends on the save, and loads the menu or a new player's first level.
    void PrepareGameData();

    // Saving

    GameData& GetGameData() { return gameData; }
    /// Stamps and writes the save `SAVE_DELAY` real seconds from now, or at pause or quit if that is sooner. Does
    /// nothing before a save is loaded.
    void SaveData(bool postData) override;
    /// Makes `record` the save and writes it at once, without a stamp or a post: for taking the cloud's copy.
    void SaveData(GameData record);
    /// Replaces the save with a fresh one.
    void ResetData();
    /// Starts the player over. One who is signed in keeps the account, whose cloud copy starts over too.
    void ResetAllData();
    void SaveUserID(std::string_view id) { gameData.userID = id; }
    /// Removes duplicate level states.
    static GameData& CheckUpdateLevelState(GameData& record);

    // The main restaurants

    bool IsRestaurantUnlocked(int id);
    /// How many restaurants are unlocked, counted now.
    int GetHighestRestaurant();
    /// The stored count, renewed when it is missing or below `currentChapter`.
    int HighestRestaurant();
    /// Only ever raises it.
    void SetHighestRestaurant(int value);
    /// Whether the reward for completing the restaurant was given.
    bool HasRestaurantRewarded(int chapterId);
    /// Saves.
    void SetRestaurantRewarded(int chapterId);

    // The player

    PlayerTier Tier() const override;
    /// Testers see the testers' tools and are left out of most analytics.
    bool IsTestUser() const;
    /// Reports to analytics how the player is signed in.
    void CheckUser() const;
    /// Whether a newer version of the game is published.
    bool CheckVersion() const;

private:
    struct PendingWrite {
        Deadline due;
        bool postData = false;
    };

    void OnCreate() override { ClaimInstance(Lifetime::App); }
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    LevelDataPtr FindLevel(int chapter, int levelId) const override;

    void LoadTables();
    void LoadFirstScene();
    GameData FreshSave() const;
    void WriteStamped(bool postData);
    void FlushPendingWrites();
    void MarkRestaurantRewarded(int chapterId);

    std::deque<PendingWrite> pendingWrites;
};

}  // namespace sizzlyn
