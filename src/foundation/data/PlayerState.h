#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "foundation/data/WallClock.h"
#include "foundation/data/rules/Experience.h"
#include "foundation/data/save/GameData.h"

namespace sizzlyn {

/// The part of `DataController` that keeps the player's currencies, energy, timers, rank and flags. A change stays in
/// memory until the caller saves, except where a comment says "saves".
class PlayerState : public WallClock {
public:
    static constexpr int MAX_RANK = 5;
    static constexpr int MAX_ICE_CREAM_LEVEL = 6;
    /// The spending in one day that earns ranks 1 to 5.
    static constexpr std::array<float, MAX_RANK> rankBase{0.99f, 4.99f, 9.99f, 19.99f, 49.99f};
    /// Preferences that the daily offer keeps: the videos watched for it, and the local day on which it last ran.
    static constexpr std::string_view TOTAL_WATCHED_ADS = "total_watched_ads";
    static constexpr std::string_view DAY_OF_YEAR = "day_of_year";

    /// Gold or rubies were set.
    Signal<> onDataChange;

    /// Writes the save a moment from now; with `postData` it then goes to the cloud too.
    virtual void SaveData(bool postData) = 0;

    // Currencies

    int Gold() const { return save.gold; }
    /// Sends `OnCoinChange` with the difference, before the balance changes.
    void SetGold(int value);
    void AddGold(int amount);
    int Ruby() const { return save.ruby; }
    void SetRuby(int value);
    void AddRuby(int amount);
    /// The testers' tools. Both save.
    void CheatRuby();
    void RemoveRuby();

    // Energy

    int Energy() const { return std::clamp(save.energy, 0, MAX_ENERGY); }
    /// A gain, or the first one spent from full, restarts the regeneration timer. Saves.
    void SetEnergy(int value);
    /// Leaves the timer alone.
    void IncreaseOneEnergy() { save.energy = std::min(Energy() + 1, MAX_ENERGY); }
    double EnergyTimeStamp() const { return save.energyTimeStamp; }
    void SetEnergyTimeStamp(double value) { save.energyTimeStamp = value; }

    void AddUnlimitedEnergy(int minutes);
    bool IsUnlimitedEnergy() const;
    /// Seconds, counted from the stamp.
    int UnlimitedEnergyDuration() const { return save.unlimitedEnergyTime; }
    int GetUnlimitedEnergyTime() const { return UnlimitedEnergyDuration(); }
    void SetUnlimitedEnergyDuration(int value) { save.unlimitedEnergyTime = std::max(0, value); }
    double UnlimitedEnergyTimeStamp() const { return save.unlimitedEnergyTimeStamp; }
    void SetUnlimitedEnergyTimeStamp(double value) { save.unlimitedEnergyTimeStamp = value; }

    // The ice-cream truck. Reading its stamp or duration starts a timer that has never run.

    double IceCreamTimeStamp();
    void SetIceCreamTimeStamp(double value) { save.IceCreamTimeStamp = value; }
    int IceCreamDuration();
    /// The truck's countdown as it stands now. The stored one was last counted at its stamp, and only while the
    /// truck's panel counts it, so the time since the stamp comes off it too.
    int IceCreamTimeLeft();
    void SetIceCreamDuration(int value) { save.IceCreamTimeDuration = std::max(0, value); }
    int IceCreamTimeLevel() const { return std::clamp(save.IceCreamLevel, 0, MAX_ICE_CREAM_LEVEL); }
    void SetIceCreamTimeLevel(int value) { save.IceCreamLevel = value; }
    bool IsClaimIceCream() const { return claimIceCram; }
    void SetIsClaimIceCream(bool value) { claimIceCram = value; }

    // The rewarded videos' shared cool-down

    double VideoRewardTimeStamp() const { return save.videoRewardTimeStamp; }
    void SetVideoRewardTimeStamp(double value) { save.videoRewardTimeStamp = value; }
    int VideoRewardDuration() const { return save.videoRewardDuration; }
    void SetVideoRewardDuration(int value) { save.videoRewardDuration = std::max(0, value); }

    // Spending

    /// 0..5; offers pick their pack by it.
    int Rank() const { return std::clamp(save.rank, 0, MAX_RANK); }
    void SetRank(int value) { save.rank = value; }
    void DeCreaseRank() { save.rank = std::max(Rank() - 1, 0); }
    void InCreaseRank();
    /// Counts a purchase toward today's spending, which may raise the rank. Saves.
    void AddIapDaily(float value);
    float UserIapValue() const { return save.userIapValue; }
    void SetUserIapValue(float value) { save.userIapValue = value; }
    const std::string& PayingType() const { return save.payingType; }
    void SetPayingType(std::string_view value) { save.payingType = value; }
    int RemoveAds() const { return save.RemoveAds; }
    void SetRemoveAds(int value) { save.RemoveAds = value; }
    int Subcribed() const { return save.Subscribed; }
    void SetSubcribed(int value) { save.Subscribed = value; }

    // Flags

    bool IsNewUser() const { return save.isNewUser; }
    void SetIsNewUser(bool value) { save.isNewUser = value; }
    bool IsShowLogin() const { return save.isShowLogin; }
    void SetIsShowLogin(bool value) { save.isShowLogin = value; }
    bool IsFirstIAP() const { return save.isFirstIAP; }
    void SetIsFirstIAP(bool value) { save.isFirstIAP = value; }
    bool IsFirstJoinGamePlay() const { return save.isFirstJoinGamePlay; }
    void SetIsFirstJoinGamePlay(bool value) { save.isFirstJoinGamePlay = value; }
    bool IsUnlockRes2Tracking() const { return save.isUnlockRes2Tracking; }
    void SetIsUnlockRes2Tracking(bool value) { save.isUnlockRes2Tracking = value; }
    bool IsUnlockRes3Tracking() const { return save.isUnlockRes3Tracking; }
    void SetIsUnlockRes3Tracking(bool value) { save.isUnlockRes3Tracking = value; }

    // Experience, achievements and tutorials

    /// The player's experience level, from 1.
    int Level() const { return Experience::Of(save.xp).level; }
    AchivementDatas& GetAchievementData() { return save.achivementDatas; }
    /// The ids of the finished tutorials; callers add to it.
    std::vector<int>& GetTutorialData() { return save.completedTutorials; }
    bool IsTutorialCompleted(int id) const;
    /// Tests and marks: true the first time that an id is asked for, false ever after.
    bool HasRestaurantTutorial(int id);

protected:
    explicit PlayerState(GameData& save) : save(save) {}
    ~PlayerState() = default;

    void ForgetSpendingOfOtherDays();

private:
    void StartTruckIfNew();

    GameData& save;
    bool claimIceCram = false;
};

}  // namespace sizzlyn
