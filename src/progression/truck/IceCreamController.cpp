/*
 * Runs the ice-cream truck's countdown, claims and upgrades on state kept in DataController: a
 * level, a stock, the seconds still to wait and the stamp from which passed time is counted. Once
 * the panel is opened, a routine subtracts the passed time every second and redraws the buttons. A
 * claim adds a batch to the stock, while an upgrade spends rubies and raises the level. Both
 * change and save the state first, then refresh the texts and restart the routine. The level
 * indexes the milestone tables, so it has to stay below LEVELS.
 */
#include "progression/truck/IceCreamController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/animation/Skeleton.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/WallClock.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/utilities/ToolHelper.h"
#include "play/boosters/ItemMessagePanel.h"
#include "progression/FeatureHint.h"
#include "progression/Features.h"

namespace sizzlyn {
namespace {

constexpr int TOP_LEVEL = PlayerState::MAX_ICE_CREAM_LEVEL;

DataController& Data() {
    return *DataController::instance;
}

int Level() {
    return Data().IceCreamTimeLevel();
}

int Stock() {
    return Data().GetItemQuantity(ItemType::IceCream);
}

int RoomInStorage() {
    // A stock above the capacity counts as no room: at level 0, 25 held against 20 gives 0, not
    // -5, which a claim would otherwise add.
    return std::max(0, IceCreamController::ICECREAM_STORAGE_MILESTONE[Level()] - Stock());
}

bool IsReady() {
    return Data().IceCreamDuration() <= 0;
}

std::string SkinOfLevel() {
    return std::to_string(Level() + 1);
}

std::string AsCount(int count) {
    return std::to_string(count);
}

std::string AsHoursAndMinutes(int seconds) {
    // 13'500 seconds give 3 whole hours and 225 minutes, of which 225 % 60 = 45 remain, so the
    // text is 03h45'.
    return fmt::format("{:02}h{:02}'", seconds / 3600, seconds / 60 % 60);
}

void Compare(const IceCreamController::Comparison& labels, const IceCreamController::ByLevel& table,
             std::string (*write)(int)) {
    // Has to come before the table lookups, since at the last level the entry at Level() + 1 lies
    // past the end of the table.
    if (Level() == TOP_LEVEL) {
        labels.current->SetKey("icecream_max");
        labels.next->SetKey("icecream_max");
    } else {
        labels.current->SetText(write(table[Level()]));
        labels.next->SetText(write(table[Level() + 1]));
    }
}

}  // namespace

void IceCreamController::InitIceCreamTruck() {
    const bool isUnlocked = Data().IsItemUnlocked(ItemType::IceCream);
    Onmaxlevel();
    truckPlot->SetActive(isUnlocked);
    notification->SetActive(isUnlocked && Data().IceCreamTimeLeft() <= 0);
    if (!isUnlocked) return;

    SetTextIceCream();
    SetProgressMileStone();
    iceCreamCar->SetSkin(SkinOfLevel());
}

void IceCreamController::OnSHowPanel() {
    if (!Data().IsItemUnlocked(ItemType::IceCream))
        return ItemMessagePanel::Tell(Data().GetItemUnlockMessage(ItemType::IceCream));

    IceCreamUpgradePanel->SetActive(true);
    PlaySfx(Sounds::POPUP);
    Open();
    InitIceCreamTruck();
    // Stops claimTutorial, so it has to run before the new tutorial routine is stored below.
    RestartSequences();
    // The vendor's loop has no end and nothing in this class stops it, so a later opening must not
    // start another on the same skeleton.
    if (!vendorIdling.IsRunning()) vendorIdling = StartRoutine(RandoomIceCreamHumanAnimation());
    claimTutorial = StartRoutine(DelayShowTutorial());
}

void IceCreamController::OnHide() {
    Close(0.3f);
}

void IceCreamController::Onmaxlevel() const {
    btnUpgrade->SetActive(Level() < TOP_LEVEL);
    btnMax->SetActive(Level() == TOP_LEVEL);
}

void IceCreamController::SetTextIceCream() const {
    // The amount is copied into the wording, so a change of level needs this method to run again.
    claimTxt->SetWording(
        [amount = ICECREAM_AMOUNT_MILESTONE[Level()]] { return fmt::format("{} {}", Tr("common_claim"), amount); });
    upgradeCost->SetText(AsCount(ICECREAM_UPGRADECOST_MILESTONE[Level()]));
    quatityIceCream->SetText(fmt::format("{}/{}", Stock(), ICECREAM_STORAGE_MILESTONE[Level()]));
    Compare(batch, ICECREAM_AMOUNT_MILESTONE, AsCount);
    Compare(storage, ICECREAM_STORAGE_MILESTONE, AsCount);
    Compare(wait, ICECREAM_WAITTIME_MILESTONE, AsHoursAndMinutes);
}

void IceCreamController::SetProgressMileStone() const {
    machineSkeleton->SetSkin(SkinOfLevel());
    for (int level = 0; level < LEVELS; ++level) {
        progressBarElement[level]->SetActive(Level() >= level);
        progressLevel[level]->SetActive(Level() == level);
    }
}

int IceCreamController::CalculateTimePassUnlimitedIceCream() {
    return WallClock::WholeSecondsSince(Data().IceCreamTimeStamp());
}

void IceCreamController::RestartSequences() {
    claimTutorial.Stop();
    countdown.Stop();
    countdown = StartRoutine(ReplenishIceCream());
}

/// Every tick goes by the stamp, so that the time in the background counts too.
Routine IceCreamController::ReplenishIceCream() {
    for (;; co_await RealSeconds(1)) {
        // With 100 seconds left and 40 spent in the background, this tick takes off 40 and moves
        // the stamp on by 40, and the next tick takes off only its own second. A stamp left behind
        // would have the same 40 taken off again.
        const int passed = CalculateTimePassUnlimitedIceCream();
        Data().SetIceCreamDuration(Data().IceCreamDuration() - passed);
        if (!IsReady()) Data().SetIceCreamTimeStamp(WallClock::MovedOn(Data().IceCreamTimeStamp(), passed));
        ShowCountdown();
    }
}

void IceCreamController::ShowCountdown() const {
    // A finished batch with full storage still shows the notification and the icon, but no claim
    // button, and the label then shows the Full wording. With room in storage the label is hidden
    // and the button shows.
    const bool canClaim = IsReady() && RoomInStorage() > 0;
    notification->SetActive(IsReady());
    iceCreamIcon->SetActive(IsReady());
    BtnCountDown->SetActive(!IsReady());
    BtnClaim->SetActive(canClaim);

    timeUpgrade->Owner().SetActive(!canClaim);
    if (IsReady()) {
        timeUpgrade->SetKey("Full");
    } else {
        timeUpgrade->SetText(ToolHelper::GetTextTime(Data().IceCreamDuration()));
    }
    if (const std::string_view clip = IsReady() ? "full" : "idle"; machineSkeleton->ClipName() != clip)
        machineSkeleton->Play(clip, true);
}

void IceCreamController::OnBtnClaimClick() {
    // With 18 of 20 in stock at level 0, a batch of 5 adds 2, and the other 3 are not kept.
    Data().AddItem(ItemType::IceCream, std::min(ICECREAM_AMOUNT_MILESTONE[Level()], RoomInStorage()));
    if (const int fullWait = ICECREAM_WAITTIME_MILESTONE[Level()]; IsReady() || Data().IceCreamDuration() > fullWait) {
        Data().SetIceCreamDuration(fullWait);
        Data().SetIceCreamTimeStamp(WallClock::Now());
    }
    Data().SaveData(true);

    PlaySfx(Sounds::REWARD);
    SetTextIceCream();
    RestartSequences();
    ShowUpgradeTutorial();
}

void IceCreamController::OnBtnUpgradeClick() {
    // Read before the level goes up, because the table holds the price of leaving each level: 150
    // rubies lead from level 0 to 1.
    const int price = ICECREAM_UPGRADECOST_MILESTONE[Level()];
    if (!Features::PayRubies(price)) return;

    APIController::Instance->LogEventSpentRuby(price, "upgrade_icecream");
    Data().SetIceCreamTimeLevel(Level() + 1);
    Data().SetIceCreamDuration(ICECREAM_WAITTIME_MILESTONE[Level()]);
    Data().SaveData(true);

    PlaySfx(Sounds::UPGRADE);
    SetTextIceCream();
    SetProgressMileStone();
    RestartSequences();
    StartRoutine(DelayInitUpgradePanel());
}

// Shows the new level in two stages of two seconds. The upgrade and max buttons change at the
// start, while the truck on the map keeps its old skin until the celebration has gone.
Routine IceCreamController::DelayInitUpgradePanel() {
    Onmaxlevel();
    EffectUpgradeIceCream->SetActive(true);
    EffectCar->SetSkin(SkinOfLevel());
    EffectCar->Play("idle-claim", true);
    EffectHuman->Play("idle", true);
    effectLevel->SetKey("icecream_level", Level() + 1);
    co_await Seconds(2);

    EffectCar->Play("click_claim", false);
    EffectHuman->Play("idle3", true);
    Data().SaveData(false);
    co_await Seconds(2);

    EffectUpgradeIceCream->SetActive(false);
    iceCreamCar->SetSkin(SkinOfLevel());
}

Routine IceCreamController::RandoomIceCreamHumanAnimation() {
    const auto aWhile = [] { return RealSeconds(Rng().Range(4.0f, 7.0f)); };
    for (;;) {
        co_await aWhile();
        iceCreamHuman->Play(Rng().Range(0, 2) == 0 ? "idle2" : "idle3", true);
        co_await aWhile();
        iceCreamHuman->Play("idle", true);
    }
}

/// Its button claims whatever the countdown shows, so it waits for a visit in which a claim is due.
Routine IceCreamController::DelayShowTutorial() {
    co_await Seconds(0.25);
    if (IsClosing() || !IsReady() || !Data().HasRestaurantTutorial(CLAIM_TUTORIAL)) co_return;

    iceCreamClaimPrefab.Instantiate().onTap = Guard([this] {
        Host().analytics->LogEvent("tut_icecream_claim", {});
        OnBtnClaimClick();
    });
}

void IceCreamController::ShowUpgradeTutorial() const {
    if (!Data().HasRestaurantTutorial(UPGRADE_TUTORIAL) || Prefs().GetInt(OLD_UPGRADE_MARK) == 1) return;
    iceCreamUpgradePrefab.Instantiate().onTap = [] { Host().analytics->LogEvent("tut_icecream_upgrade", {}); };
}

}  // namespace sizzlyn
