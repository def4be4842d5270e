/*
 * Runs the seasonal sale in the menu, from the button's first appearance to the closing of the
 * panel. On start a routine checks the season and the remaining packs, shows the button, opens the
 * panel if this run has not done so yet, and then keeps both countdown labels fresh. A flag held
 * by an engine service, not by this component, remembers the first opening, and closing the panel
 * clears it.
 */
#include "shop/offers/ChristmasEventController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "shop/Countdown.h"
#include "shop/MenuServices.h"
#include "shop/Storefront.h"
#include "shop/offers/ChristmasPackController.h"

namespace sizzlyn {
namespace {

constexpr float CLOSING_SECONDS = 0.25f;
constexpr float COUNTDOWN_INTERVAL = 60;
/// Once it has been won twice, the login reward follows the panel that opened by itself.
constexpr LevelId LOGIN_REWARD_LEVEL{1, 6};

struct SeasonRun {
    bool isFirstOpen = true;
};

bool& IsFirstOpen() {
    return Engine::Get().Service<SeasonRun>().isFirstOpen;
}

DateTime EndDay() {
    return DateTime::FromCalendar(2021, 1, 5);
}

void ShowLoginRewardIfDue() {
    const auto* reward = Find<ILoginReward>();
    if (!reward || !reward->CanClaimReward()) return;
    if (DataController::instance->GetLevelState(LOGIN_REWARD_LEVEL.chapter, LOGIN_REWARD_LEVEL.id) <= 1) return;
    if (auto* menu = Find<IMainMenu>()) menu->DislayDailyReward();
}

}  // namespace

bool ChristmasEventController::IsEventActive() {
    const int day = Host().clock->UtcNow().DayOfYear();
    // The season spans the new year, so the two day tests are joined with "or": day 340 passes the
    // second, day 3 the first, and day 200 neither.
    return HasWon(BEGINS_AFTER) && (day <= LAST_DAY || day >= FIRST_DAY);
}

bool ChristmasEventController::IsPastEndDay() {
    // Compares whole local dates strictly, so the end day itself does not yet count as past.
    return Host().clock->LocalNow().Date() > EndDay();
}

bool ChristmasEventController::HasPackLeft() const {
    return std::ranges::any_of(packControllers, [](const auto& pack) { return !pack->HasPurchased(); });
}

Routine ChristmasEventController::Announce() {
    eventBtn->SetActive(false);
    if (!IsEventActive()) {
        // Out of season no panel will open by itself, so the first opening counts as used up for
        // this run.
        IsFirstOpen() = false;
        co_return;
    }

    co_await Seconds(1);
    // Checked after the wait, and before the button is shown, so a player who owns every pack sees
    // neither button nor panel.
    if (!HasPackLeft()) co_return;

    eventBtn->SetActive(true);
    if (IsFirstOpen()) OnClickOpenPanel();
    co_await UpdateCountDown();
}

Routine ChristmasEventController::UpdateCountDown() {
    const std::array labels{eventBtnCountdown, eventPanelCountDown};
    const IClock& clock = *Host().clock;
    // Switches the objects that own the labels, which hides the countdowns from the start once the
    // end day is past; the loop below then never runs.
    for (Label* label : labels) label->Owner().SetActive(!IsPastEndDay());
    while (!IsPastEndDay()) {
        for (Label* label : labels)
            label->SetText(Countdown::InDays(clock.ToUtc(EndDay()).SecondsSince(clock.UtcNow())));
        co_await RealSeconds(COUNTDOWN_INTERVAL);
    }
}

void ChristmasEventController::OnClickOpenPanel() {
    eventPanel->SetActive(true);
    Open();
    PlaySfx(Sounds::POPUP);
    NotePopupInMenu();
}

void ChristmasEventController::OnClickClose() {
    Close(CLOSING_SECONDS);
}

void ChristmasEventController::OnClosed() {
    // Reads and clears the flag in one step, so the login reward can follow only the first closing
    // in a run.
    if (std::exchange(IsFirstOpen(), false)) ShowLoginRewardIfDue();
    // Buying the last pack while the panel was open makes the button disappear here.
    eventBtn->SetActive(HasPackLeft());
    eventPanel->SetActive(false);
}

}  // namespace sizzlyn
