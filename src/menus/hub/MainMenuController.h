#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/online/login/LoginRewardEffects.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

class CurrencyCounter;
class MenuEntry;
class RestaurantCollection;
class RestaurantCompletion;
class RestaurantUnlockPanel;
class UIView;
class ZoneUnlockPanelController;

/// The main menu's front desk, found by type. It knows what the player is looking at, and answers the map's buttons and
/// the back key. The counters, what follows a level and a restaurant's completion are components of their own.
class MainMenuController final : public Component, public IMainMenu, public IRubyGainEffect {
public:
    Ref<Object> overlayCanvas;
    Ref<Object> cameraCanvas;
    Ref<Object> zoneCanvas;
    Ref<Object> shopIcon;
    Ref<RestaurantCollection> activeRestaurantCollection;
    Ref<CurrencyCounter> goldCounter;
    Ref<CurrencyCounter> rubyCounter;
    Ref<MenuEntry> entry;
    Ref<RestaurantCompletion> completion;
    Ref<UIView> uiQuitPanel;

    Template<> itemProp;
    Template<RestaurantUnlockPanel> restaurantUnlockPanel;
    Template<RestaurantUnlockPanel> comingSoonPanel;
    Template<ZoneUnlockPanelController> lockedZonePanel;
    Template<ZoneUnlockPanelController> nextZonePanel;
    Template<ZoneUnlockPanelController> zoneBuildingPanel;

    /// While true the map's buttons do nothing.
    bool isRewarding = true;

    Object& CameraCanvas() const override { return *cameraCanvas; }
    Object& OverlayCanvas() const override { return *overlayCanvas; }
    Object& ShopIcon() const override { return *shopIcon; }
    bool IsRewarding() const override { return isRewarding; }

    /// A `MenuTab`.
    int TabIndex() const { return tabIndex; }
    void setIndexTab(int index) override { tabIndex = index; }
    /// The back key.
    void OnHidePanel();

    // Fly-ins
    void IncreaseCoin(Vec3 from, int amount) override;
    void IncreaseGem(Vec3 from, int amount) override;
    void _IncreaseItem(const Object& from) override;
    void PlayRubyGain(Vec3 from, int rubies) override { IncreaseGem(from, rubies); }
    /// One booster swoops from a world position to the shop.
    void FlyToShop(const Template<>& prop, Vec3 from, float speed);

    // Sequences
    void DisplayMenuPanel() override;
    void DislayDailyReward() override;
    /// Both start the current restaurant's completion.
    void DelayUnlockAndCollectReward();
    void UnlockResAndCollectReward() { DelayUnlockAndCollectReward(); }

    // The map
    void OnSelectRestaurant(int chapter);
    void OpenLastestRestaurant();
    void OnOpenMaxResInZone() { OnSelectRestaurant(1); }
    void OnClickZoneBtn();
    void OnClickSwitchZone();
    void OnChooseZone(int zone);
    void OnScrollValueChange(Vec2 value);
    /// Opens the current restaurant's detail panel on a `MenuTab`.
    void OpenDetailPanel(int tab);

private:
    void OnUpdate() override;
    Routine ExplainLock(int chapter);

    int tabIndex = MenuTab::MAP;
    double clickTimeStamp = -std::numeric_limits<double>::infinity();
    /// Another scene has been asked for.
    bool isClick = false;
};

}  // namespace sizzlyn
