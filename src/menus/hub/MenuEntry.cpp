/*
 * Decides what the player sees on arriving at the main menu. OnStart draws and scrolls the map at
 * once, then Enter resets the interface and starts CollectLevelRewards beside itself. That routine
 * books a fresh win and leads to a prompt, an offer or the level list; without a win it greets the
 * player or reopens the restaurant. The map's buttons stay blocked through isRewarding until a
 * branch releases them, so a new branch has to clear it too.
 */
#include "menus/hub/MenuEntry.h"

#include <optional>
#include <utility>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/online/APIController.h"
#include "foundation/online/DatabaseController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuHint.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/TruckTutorial.h"
#include "menus/map/Zones.h"
#include "menus/settings/RateUsController.h"
#include "menus/upgrades/LevelSelectHelper.h"
#include "menus/upgrades/UpgradeKind.h"
#include "platform/analytics/Attribution.h"
#include "play/level/LevelLog.h"
#include "progression/truck/IceCreamController.h"
#include "shop/Storefront.h"
#include "shop/offers/DailyOfferController.h"
#include "shop/offers/FlashSaleController.h"
#include "shop/offers/StarterPackController.h"

namespace sizzlyn {
namespace {

// The levels whose win brings something about.
constexpr LevelId SECOND_LEVEL{1, 2};
constexpr LevelId FIRST_OFFERS_LEVEL{1, 6};
constexpr LevelId RATE_US_LEVEL{1, 7};
constexpr LevelId TRUCK_LEVEL{1, 9};
constexpr LevelId LOGIN_PROMPT_LEVEL{2, 6};

// Scroll marks of the map.
constexpr int FIRST_PLOT_MARK = 925;
constexpr int TRUCK_MARK = 855;

DataController& Data() {
    return *DataController::instance;
}

LevelDataController& Levels() {
    return *LevelDataController::instance;
}

// The level state serves as a win counter, which CommitWin raises by one for each fresh win.
int WinsOf(LevelId level) {
    return Data().GetLevelState(level.chapter, level.id);
}

bool IsSignedIn() {
    return GetLoginType() == LoginType::SignedIn;
}

// Empty when no passed level is on record. An empty result equals no level, so the comparisons in
// ShowSomethingNew need no check of their own.
std::optional<LevelId> PassedLevel() {
    const LevelDataPtr& level = Levels().lastestPassedLevel;
    return level ? std::optional(LevelId{level->chapter, level->id}) : std::nullopt;
}

}  // namespace

RestaurantCollection& MenuEntry::Map() const {
    return *menu->activeRestaurantCollection;
}

void MenuEntry::OnStart() {
    // Before the first frame is drawn, so that the map neither flickers nor jumps.
    Map().DrawButtons();
    Map().RefreshKeyBanner();
    ScrollToRestaurant();
    StartRoutine(Enter());
}

void MenuEntry::OnDestroy() {
    // The first visit blocks the back key for a tutorial, which the player can walk away from.
    if (UIController::instance) UIController::instance->SetCanBack(true);
}

void MenuEntry::ScrollToRestaurant() {
    if (const int chapter = Data().currentChapter; chapter != DataController::NO_CHAPTER) {
        // The mark falls by 140 per plot and starts over after four: chapter 3 gives 925 - 2 * 140
        // = 645, and chapter 5 is back at 925.
        Map().ScrollTo(static_cast<float>(FIRST_PLOT_MARK - (chapter - 1) % 4 * 140), Map().GetRestaurantById(chapter));
    } else {
        const int next = Zones::FirstLockedRestaurant();
        const int newest = Data().IsRestaurantUnlocked(next) ? next : next - 1;
        // If the newest open restaurant lies in another zone, its button is no use as a target on
        // this map, so the next one is taken.
        const bool isOnMap = Zones::OfRestaurant(newest) == Zones::Current();
        // Here the step is 135 and the cycle five long: with next at 4 the mark is 925 - 2 * 135 =
        // 655.
        Map().ScrollTo(static_cast<float>(FIRST_PLOT_MARK - (next - 2) % 5 * 135),
                       Map().GetRestaurantById(isOnMap ? newest : next));
    }
}

Routine MenuEntry::Enter() {
    // In real time, as a level may have left the game frozen.
    co_await RealSeconds(0.1);
    UIController::instance->ClearStack();
    // Has to come before the waits that follow in game time, which would not end if a level had
    // left the scale at 0.
    Time::SetScale(1);
    PlayMusic(Sounds::MUSIC_MENU);
    Map().InitiateResBtns();
    if (!Prefs().HasKey(FIRSRT_RUN_TIMESTAMP_HASH)) StampNow(FIRSRT_RUN_TIMESTAMP_HASH);
    // Not awaited. The login reward below is looked at after 0.3 seconds, while this routine still
    // sits out its opening 0.75.
    StartRoutine(CollectLevelRewards());
    TrackUnlocks();

    co_await Seconds(0.3);
    ShowClaimLoginFB();
}

void MenuEntry::TrackUnlocks() const {
    // Returns the new value of the sent flag: true if the event went out now or earlier, false
    // while the restaurant is locked. Storing it back keeps each event from being sent twice.
    const auto track = [](int chapter, const std::string& token, bool wasSent) {
        if (wasSent || !Data().IsRestaurantUnlocked(chapter)) return wasSent;
        Host().attribution->TrackEvent(token, fmt::format("unlock_res_{}_zone_1", chapter),
                                       std::to_string(Data().GetTotalKeyGranted()));
        return true;
    };
    Data().SetIsUnlockRes2Tracking(track(2, unlockEventTokens[0], Data().IsUnlockRes2Tracking()));
    Data().SetIsUnlockRes3Tracking(track(3, unlockEventTokens[1], Data().IsUnlockRes3Tracking()));
}

void MenuEntry::ShowClaimLoginFB() {
    if (!IsSignedIn() || Data().gameData.hasClaimLoginReward != 0 || !HasWon(SECOND_LEVEL)) return;
    loginRewardPanel.Instantiate(*menu->overlayCanvas);
    menu->setIndexTab(MenuTab::POPUP);
    menu->isRewarding = false;
}

Routine MenuEntry::CollectLevelRewards() {
    menu->isRewarding = true;
    co_await Seconds(0.75);

    // Read before the key is deleted below, after which the answer would be lost.
    const bool hasAccountChanged = Prefs().GetInt(ACCOUNT_STATUS_CHANGED) > 0;
    const std::optional<LevelId> passed = PassedLevel();
    if (passed || hasAccountChanged) Prefs().DeleteKey(ACCOUNT_STATUS_CHANGED);

    // A win in an event chapter is not booked here; it only releases the buttons and ends the
    // routine.
    if (passed && !IsEventChapter(passed->chapter)) {
        co_await FollowWin(*passed);
        co_return;
    }
    // Reached without a win to follow, so the map is released before any panel is chosen.
    menu->isRewarding = false;
    if (passed) co_return;
    if (hasAccountChanged) {
        ReportAccountChange();
    } else if (Data().currentChapter <= 0) {
        Greet();
    } else {
        ReopenRestaurant();
    }
}

Routine MenuEntry::FollowWin(LevelId level) {
    // The won level stays on record for the key box, so the menu may be entered with it again.
    const bool isFresh = !std::exchange(Levels().isWinCommitted, true);
    // The exchange marks the win as committed and yields the old mark, so entering the menu again
    // with the same level adds neither a win nor gold.
    if (isFresh) {
        CommitWin(level);
        co_await Seconds(1.5);
    }

    // CommitWin has already raised the count, so 1 means the first win of this level. Replaying it
    // does not ask for a rating again.
    if (isFresh && level == RATE_US_LEVEL && WinsOf(level) == 1) {
        Find<RateUsController>()->Spawn(false);
        menu->setIndexTab(MenuTab::POPUP);
        menu->isRewarding = false;
    } else if (IsSignedIn() || !HasWon(LOGIN_PROMPT_LEVEL) || Data().IsShowLogin()) {
        DisplayMenuPanel();
    } else {
        OfferLogin();
    }
}

void MenuEntry::CommitWin(LevelId level) {
    PlaySfx(Sounds::REWARD);
    Data().SetLevelState(level.chapter, level.id, WinsOf(level) + 1);

    // Taken and zeroed in one step, so the same gold cannot be paid out twice.
    const int gold = std::exchange(Levels().collectedGold, 0);
    if (const Object* button = Map().GetRestaurantById(level.chapter); button && gold != 0)
        menu->IncreaseCoin(button->Position(), gold);
    // The flying coins are only for show. The balance is credited here, also when the chapter has
    // no button to fly from.
    Data().AddGold(gold);
    // Saved after both the win count and the gold are in place, so that one save holds both.
    Data().SaveData(true);
    if (gold > 0) APIController::Instance->LogEventEarnGold(gold, "win_level");

    // The win may have brought the truck or an achievement, and its key may have opened a restaurant.
    Find<IceCreamController>()->InitIceCreamTruck();
    Find<ISideMenu>()->OnHideAchivementNotification(false);
    Map().DrawButtons();
    Map().RefreshKeyBanner();
}

void MenuEntry::OfferLogin() {
    Data().SetIsShowLogin(true);
    if (Host().device->IsOnline()) loginPrompt.Instantiate(*menu->overlayCanvas);
    // Forgetting the level makes PassedLevel empty, so the next visit to the menu does not follow
    // this win again.
    Levels().lastestPassedLevel = nullptr;
    menu->setIndexTab(MenuTab::POPUP);
    menu->isRewarding = false;
}

void MenuEntry::ReportAccountChange() {
    if (IsSignedIn()) UIController::instance->UILogin = accountAlert.Instantiate(*menu->overlayCanvas);
}

void MenuEntry::Greet() {
    // The daily offer goes first, and the daily reward is tried only when the offer is not shown,
    // so the two do not open together from here.
    if (Find<DailyOfferController>()->CanDisplayDailyOffer() && DailyOfferController::IsFirstOpenDailyOffer()) {
        DisplayDailyOffer();
    } else {
        DislayDailyReward();
    }
}

void MenuEntry::DisplayDailyOffer() {
    Find<DailyOfferController>()->OnClickShowPanel();
    menu->setIndexTab(MenuTab::POPUP);
}

void MenuEntry::DislayDailyReward() {
    if (!Find<ILoginReward>()->CanClaimReward() || !HasWon(FIRST_OFFERS_LEVEL)) return;
    dailyRewardPanel.Instantiate(*menu->cameraCanvas);
    menu->setIndexTab(MenuTab::POPUP);
}

void MenuEntry::ReopenRestaurant() {
    // After an event level the player stays on the map, since no restaurant's panel belongs to it.
    if (const LevelDataPtr& level = Levels().currentLevel; level && IsEventChapter(level->chapter)) return;
    menu->OpenDetailPanel(Prefs().GetInt(LevelLog::CAN_SHOW_UPGRADE) == 1 ? GetDetailPanelIndex() : MenuTab::LEVELS);
}

int MenuEntry::GetDetailPanelIndex() {
    const int belowBudget = LevelSelectHelper::Budget() - 1;
    // Machines go before ingredients; with no upgrade in reach of either kind the level list
    // opens.
    if (UpgradeKind::MACHINE.HasUpgradeWithin(belowBudget)) return MenuTab::MACHINES;
    return UpgradeKind::INGREDIENT.HasUpgradeWithin(belowBudget) ? MenuTab::INGREDIENTS : MenuTab::LEVELS;
}

Routine MenuEntry::_DisplayMenuPanel() {
    // Blocked until the play button's tutorial is done or the second level is won. OnDestroy gives
    // the back key back.
    if (!Data().IsTutorialCompleted(PLAY_BUTTON_TUTORIAL) && !HasWon(SECOND_LEVEL))
        UIController::instance->SetCanBack(false);

    // When something new is shown, the buttons are released at once. Otherwise the level list
    // opens and they stay blocked for two more seconds.
    if (!ShowSomethingNew()) {
        menu->setIndexTab(MenuTab::LEVELS);
        menu->OpenDetailPanel(MenuTab::LEVELS);
        co_await Seconds(2);
    }
    menu->isRewarding = false;
}

/// Answers whether there is something that takes the place of the level list.
bool MenuEntry::ShowSomethingNew() {
    // The checks run in order of priority and the first hit ends the search, so at most one of
    // these appears per visit.
    if (Data().HasRestaurantTutorial(FIRST_VISIT_TUTORIAL)) {
        hint->PointAtFirstRestaurant();
        menu->setIndexTab(MenuTab::POPUP);
        return true;
    }
    auto* starterPack = Find<StarterPackController>();
    // A stored value of 0 means the pack was never stamped, which limits this opening to once.
    if (starterPack && PassedLevel() == FIRST_OFFERS_LEVEL &&
        Prefs().GetFloat(StarterPackController::STARTER_PACK_HASH) == 0) {
        // Stored first: the pack counts its windows from this moment.
        StampNow(StarterPackController::STARTER_PACK_HASH);
        starterPack->OpenPackPanel();
        return true;
    }
    if (auto* sale = Find<FlashSaleController>(); sale && sale->CanShowFlashSale()) {
        menu->setIndexTab(MenuTab::POPUP);
        return true;
    }
    // After the truck level the level list stays closed, even if the truck's tutorial is no longer
    // due.
    if (PassedLevel() != TRUCK_LEVEL) return false;
    if (Data().HasRestaurantTutorial(TruckTutorial::ID)) IntroduceTruck();
    return true;
}

void MenuEntry::IntroduceTruck() {
    Map().iceCreamCar->SetActive(true);
    Map().ScrollTo(TRUCK_MARK, Map().iceCreamCar);
    truckTutorial.Instantiate(*menu->zoneCanvas);
    menu->setIndexTab(MenuTab::POPUP);
}

}  // namespace sizzlyn
