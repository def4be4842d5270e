#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/data/content/ItemsData.h"
#include "platform/base/Math.h"

/// What the shop and the progression features ask of the main menu. Each is found by type; a level has none of them.

namespace sizzlyn {

class Object;

class IMainMenu {
public:
    /// Where popups go.
    virtual Object& CameraCanvas() const = 0;

    // Only for show: the caller adds the amounts. Positions are world positions.
    virtual void IncreaseGem(Vec3 from, int rubies) = 0;
    virtual void IncreaseCoin(Vec3 from, int gold) = 0;
    /// Two boosters fly to the shop's icon.
    virtual void _IncreaseItem(const Object& from) = 0;

    /// Goes on with what follows a won level.
    virtual void DisplayMenuPanel() = 0;
    /// Opens the login reward, if it is due.
    virtual void DislayDailyReward() = 0;

protected:
    ~IMainMenu() = default;
};

/// What the reward popup shows, and grants when it is claimed.
struct Reward {
    int gold = 0;
    int ruby = 0;
    int unlimitedEnergyMinutes = 0;
    std::vector<Items> items;
    /// A video of the placement `adsName` may double it.
    bool canDouble = false;
    std::string adsName = "default";
    /// Runs once it has been granted.
    std::function<void()> onClose;
};

class IRewardPanel {
public:
    virtual void Init(Reward reward) = 0;

protected:
    ~IRewardPanel() = default;
};

class IEnergyLoop {
public:
    /// Until the next unlimited-energy effect arrives and starts it again.
    virtual void StopEnergyLoop() = 0;

protected:
    ~IEnergyLoop() = default;
};

class ILoginReward {
public:
    virtual bool CanClaimReward() const = 0;

protected:
    ~ILoginReward() = default;
};

}  // namespace sizzlyn
