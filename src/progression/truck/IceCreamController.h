#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"

namespace sizzlyn {

class FeatureHint;
class Image;
class Label;
class Skeleton;

/// The ice-cream truck, which makes a batch of that booster every few hours and can be upgraded for rubies. Its own
/// object stays switched on, so that it can be found by type and goes on counting behind a closed panel.
class IceCreamController final : public Popup {
public:
    static constexpr int LEVELS = 7;
    using ByLevel = std::array<int, LEVELS>;
    static constexpr ByLevel ICECREAM_AMOUNT_MILESTONE{5, 8, 11, 14, 17, 20, 23};
    static constexpr ByLevel ICECREAM_STORAGE_MILESTONE{20, 30, 40, 50, 60, 70, 80};
    static constexpr ByLevel ICECREAM_WAITTIME_MILESTONE{14'400, 13'500, 12'600, 11'700, 10'800, 9'900, 9'000};
    static constexpr ByLevel ICECREAM_UPGRADECOST_MILESTONE{150, 200, 250, 300, 350, 400, 450};

    static constexpr int CLAIM_TUTORIAL = 102001;
    static constexpr int UPGRADE_TUTORIAL = 102002;
    /// Where older versions kept the second of these marks.
    static constexpr std::string_view OLD_UPGRADE_MARK = "has_display_icecream_upgrade_tut";

    /// One figure of the truck, at this level and at the next.
    struct Comparison {
        Ref<Label> current;
        Ref<Label> next;
    };

    // On the map
    Ref<Object> truckPlot;
    Ref<Skeleton> iceCreamCar;
    Ref<Skeleton> iceCreamHuman;
    Ref<Object> notification;

    // The panel
    Ref<Object> IceCreamUpgradePanel;
    Ref<Skeleton> machineSkeleton;
    Ref<Object> iceCreamIcon;
    Ref<Object> BtnCountDown;
    Ref<Object> BtnClaim;
    Ref<Object> btnUpgrade;
    Ref<Object> btnMax;
    Ref<Label> claimTxt;
    Ref<Label> timeUpgrade;
    Ref<Label> quatityIceCream;
    Ref<Label> upgradeCost;
    Comparison batch, storage, wait;
    std::array<Ref<Object>, LEVELS> progressBarElement;
    std::array<Ref<Object>, LEVELS> progressLevel;

    // The celebration of an upgrade
    Ref<Object> EffectUpgradeIceCream;
    Ref<Skeleton> EffectCar;
    Ref<Skeleton> EffectHuman;
    Ref<Label> effectLevel;

    Template<FeatureHint> iceCreamClaimPrefab;
    Template<FeatureHint> iceCreamUpgradePrefab;

    /// Shows the truck on the map, once its booster is unlocked.
    void InitIceCreamTruck();
    void OnBtnIceCreamCarClick() { OnSHowPanel(); }
    void OnBtnClaimClick();
    void OnBtnUpgradeClick();
    void OnHide() override;

private:
    void OnStart() override { InitIceCreamTruck(); }
    void OnClosed() override { IceCreamUpgradePanel->SetActive(false); }

    void OnSHowPanel();
    void Onmaxlevel() const;
    void SetTextIceCream() const;
    void SetProgressMileStone() const;

    static int CalculateTimePassUnlimitedIceCream();
    /// Counts anew from the truck's state, and calls off a claim tutorial that has yet to show: after a claim or an
    /// upgrade its button would claim a second time. The vendor idles on, and an upgrade's celebration runs to its end.
    void RestartSequences();
    Routine ReplenishIceCream();
    void ShowCountdown() const;

    Routine RandoomIceCreamHumanAnimation();
    Routine DelayInitUpgradePanel();
    Routine DelayShowTutorial();
    void ShowUpgradeTutorial() const;

    RoutineHandle countdown;
    RoutineHandle claimTutorial;
    RoutineHandle vendorIdling;
};

}  // namespace sizzlyn
