#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/content/ItemsData.h"
#include "platform/base/Math.h"
#include "play/LevelServices.h"

/// What the shop and the progression features ask of the main menu. Each is found by type; a level has none of them.

namespace sizzlyn {

class Object;

/// What the player is looking at, for `setIndexTab`.
namespace MenuTab {
inline constexpr int MAP = 0;
inline constexpr int LEVELS = 1;
inline constexpr int INGREDIENTS = 2;
inline constexpr int MACHINES = 3;
inline constexpr int POPUP = IMenuTabs::POPUP_TAB;
}  // namespace MenuTab

/// Preferences that the main menu writes.
inline constexpr std::string_view ZONE_INDEX = "zone_index";
inline constexpr std::string_view FIRSRT_RUN_TIMESTAMP_HASH = "first_run_timestamp";

class IMainMenu : public IMenuTabs {
public:
    /// Where popups go.
    virtual Object& CameraCanvas() const = 0;
    virtual Object& OverlayCanvas() const = 0;
    /// Where boosters fly to.
    virtual Object& ShopIcon() const = 0;
    /// Whether the menu is still deciding what to show after it was entered.
    virtual bool IsRewarding() const = 0;

    // Only for show: the caller adds the amounts. Positions are world positions.
    virtual void IncreaseGem(Vec3 from, int rubies) = 0;
    virtual void IncreaseCoin(Vec3 from, int gold) = 0;
    /// Two boosters fly to the shop's icon.
    virtual void _IncreaseItem(const Object& from) = 0;

    /// Goes on with what follows a won level.
    virtual void DisplayMenuPanel() = 0;
    /// Opens the login reward, if it is due.
    virtual void DislayDailyReward() = 0;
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

class ISideMenu {
public:
    virtual void OnHideAchivementNotification(bool unused) = 0;

protected:
    ~ISideMenu() = default;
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
