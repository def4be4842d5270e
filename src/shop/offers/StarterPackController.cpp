/*
 * Sells the starter pack through successive time windows, each with its own panel and discount,
 * all counted from one stored stamp. The current window determines the button's sale tag, its
 * countdown and the panel that opens. A purchase sets a preference that ends the offer, and the
 * button is then recalculated from it.
 */
#include "shop/offers/StarterPackController.h"

#include <string>
#include <utility>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/WallClock.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "platform/analytics/Analytics.h"
#include "platform/time/DateTime.h"
#include "shop/Countdown.h"
#include "shop/MenuServices.h"
#include "shop/Storefront.h"
#include "shop/offers/StarterPackPanelController.h"
#include "shop/packs/Packs.h"

namespace sizzlyn {
namespace {

constexpr float TAP_INTERVAL = 0.5f;
constexpr float SMALLEST_PAYMENT = 0.1f;
constexpr int ENERGY_MINUTES = 30;
constexpr int EACH_BOOSTER = 2;

void LogStep(std::string step) {
    Host().analytics->LogEvent("starter_pack", {{std::move(step), 1}});
}

}  // namespace

bool StarterPackController::CanDisplayPack() {
    // A zero stamp means the offer has not begun, and any recorded spending rules the pack out as
    // well.
    return DataController::instance->UserIapValue() == 0 && Prefs().GetFloat(STARTER_PACK_HASH) != 0 &&
           Prefs().GetInt(HAS_BUY_STARTER_PACK) == 0;
}

bool StarterPackController::HasDisplayedPackToday() {
    const DateTime opened = WallClock::ConvertFromUnixTime(Prefs().GetFloat(STARTER_PACK_OPEN_TIMESTAMP));
    return opened.DayOfYear() == Host().clock->UtcNow().DayOfYear();
}

double StarterPackController::EndOf(Window window) {
    const Packs catalogue = Packs::Configured();
    // The very first panel opens just before the menu stores the stamp.
    double end = Prefs().GetFloat(STARTER_PACK_HASH, static_cast<float>(WallClock::Now()));
    // Windows follow one another, so their lifetimes add up: if the first lasts 100 seconds and
    // the second 50, the second ends 150 seconds after the stamp.
    for (int i = Starter; i <= window; ++i) end += catalogue.GetPackLifeTime(PACK_IDS[i]);
    return end;
}

bool StarterPackController::HasPassed(Window window) {
    // Requires a stored stamp, because EndOf would otherwise count from the present moment.
    return Prefs().GetFloat(STARTER_PACK_HASH) != 0 && WallClock::Now() > EndOf(window) &&
           DataController::instance->UserIapValue() < SMALLEST_PAYMENT;
}

StarterPackController::Window StarterPackController::CurrentWindow() {
    // Asked first, so the appreciation pack takes precedence when the 90 percent sale would apply
    // too.
    if (CanShowAppreciationPack()) return Appreciation;
    return ShouldOffer90PercentSale() ? Sale90 : Starter;
}

PackContents StarterPackController::Contents() const {
    PackContents contents{.rubyAmount = rubyAmount,
                          .unlimitedEnergyTime = ENERGY_MINUTES,
                          .itemIds = DataController::instance->GetAllItemIds()};
    std::erase(contents.itemIds, ItemType::Pudding);
    // Sized after the erase so that ids and amounts pair up: nine ids including one pudding leave
    // eight, each with an amount of 2.
    contents.itemAmounts.assign(contents.itemIds.size(), EACH_BOOSTER);
    return contents;
}

void StarterPackController::CalculateTimeAndDisplay() {
    if (!starterPackBtn) return;

    // Ends the countdown of an earlier call; without this, two routines could write different end
    // times to the same label.
    StopAllRoutines();
    if (!CanDisplayPack()) return starterPackBtn->SetActive(false);

    const Window window = CurrentWindow();
    const double end = EndOf(window);
    saleTag->SetKey("sale_percent_off", PERCENT_OFF[window]);
    starterPackBtn->SetActive(end > WallClock::Now());
    // The end time is captured once, so moving to another window needs a new call to this method.
    StartRoutine(Countdown::Every(
        1, [this, end] { starterPackCountdown->SetText(Countdown::ShortClock(end - WallClock::Now())); }));
}

void StarterPackController::OnClickOpenPanel() {
    // Taps that come within half a second of an accepted one are dropped, which keeps a double tap
    // from creating two panels.
    if (!nextTap.HasPassed()) return;

    nextTap = Deadline::In(TAP_INTERVAL, TimeBase::Game);
    OpenPackPanel();
}

StarterPackPanelController& StarterPackController::OpenPackPanel() {
    LogStep("open");
    return OpenPanel(CurrentWindow());
}

StarterPackPanelController& StarterPackController::OpenPanel(Window window) {
    StarterPackPanelController& panel = starterPackPanels[window].Instantiate(PopupCanvas());
    // Every way of opening the panel passes through here, so HasDisplayedPackToday sees offers
    // made by the game as well as taps on the button.
    StampNow(STARTER_PACK_OPEN_TIMESTAMP);
    PlaySfx(Sounds::POPUP);
    NotePopupInMenu();
    return panel;
}

bool StarterPackController::OfferStarterPack(std::function<void()> onClose) {
    if (!CanDisplayPack()) return false;

    // The panel is created first and given the callback afterwards, through the returned
    // reference. When the pack cannot be shown, the callback is dropped without being run.
    OpenPackPanel().callBack = std::move(onClose);
    return true;
}

void StarterPackController::OnClickBuyPack() {
    // Set before the recalculation, which reads it through CanDisplayPack and so hides the button
    // and stops the countdown.
    Prefs().SetInt(HAS_BUY_STARTER_PACK, 1);
    CalculateTimeAndDisplay();
    if (auto* energy = Find<IEnergyLoop>(); energy && IsInMenu()) energy->StopEnergyLoop();

    // Built once, so that what is granted and what is reported are the same.
    const PackContents contents = Contents();
    contents.AddWithEffects(Owner());
    contents.Report();
    DataController::instance->SaveData(true);
    if (auto* menu = Find<IMainMenu>()) menu->_IncreaseItem(Owner());
    LogStep("buy_sucess");
}

}  // namespace sizzlyn
