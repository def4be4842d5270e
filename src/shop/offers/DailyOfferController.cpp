#include "shop/offers/DailyOfferController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/widgets/Label.h"
#include "foundation/data/PlayerState.h"
#include "platform/time/DateTime.h"
#include "shop/Countdown.h"
#include "shop/Storefront.h"
#include "shop/offers/DailyOfferPanelController.h"

namespace sizzlyn {
namespace {

constexpr int MONDAY = 1;
constexpr int FRIDAY = 5;

struct DailyOfferRun {
    bool isFirstOpen = true;
};

bool IsAllTakenToday() {
    const auto isTaken = [](std::string_view key) { return Prefs().GetInt(key) != 0; };
    return Prefs().GetInt(PlayerState::DAY_OF_YEAR) == Host().clock->LocalNow().DayOfYear() &&
           isTaken(DailyOfferController::GIFT_TAKEN) && std::ranges::all_of(DailyOfferController::PACK_TAKEN, isTaken);
}

/// The second that is running counts in full, so that a new day begins at 24:00:00 and the last second of the day
/// reads 00:00:01.
double SecondsLeftToday() {
    const DateTime now = Host().clock->LocalNow();
    return std::ceil(now.Date().AddDays(1).SecondsSince(now));
}

}  // namespace

bool& DailyOfferController::IsFirstOpenDailyOffer() {
    return Engine::Get().Service<DailyOfferRun>().isFirstOpen;
}

void DailyOfferController::OnStart() {
    CanDisplayDailyOffer();
    // Also while the button is hidden: the win that unlocks it is committed after this.
    StartRoutine(Countdown::Every(1, [this] { coundownTime->SetText(Countdown::Clock(SecondsLeftToday())); }));
}

bool DailyOfferController::CanDisplayDailyOffer() const {
    const int weekday = Host().clock->LocalNow().DayOfWeek();
    const bool isVisible = HasWon(BEGINS_AFTER) && weekday >= MONDAY && weekday <= FRIDAY && !IsAllTakenToday();
    dailyOfferBtn->SetActive(isVisible);
    return isVisible;
}

void DailyOfferController::OnClickShowPanel() const {
    dailyOfferPrefab.Instantiate(PopupCanvas());
    NotePopupInMenu();
}

}  // namespace sizzlyn
