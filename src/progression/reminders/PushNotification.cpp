/*
 * Builds a schedule of local notifications and hands it to the host in one call. Six slots have
 * fixed hours, and each gives way to a game event that falls close to it, such as the end of the
 * starter pack. An event takes one slot at most and is announced at its own time, not at the
 * slot's.
 */
#include "progression/reminders/PushNotification.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/text/Localization.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/ItemType.h"
#include "progression/energy/EnergyController.h"
#include "shop/Storefront.h"
#include "shop/offers/StarterPackController.h"

namespace sizzlyn {
namespace {

using enum PushNotificationType;

/// By `PushNotificationType`, as the text keys have them.
constexpr std::array TYPE_NAMES{"None",       "package",    "Energ",      "IceCream",   "DailyMorning", "DailyNight",
                                "DailyLogin", "Next12hour", "Next24Hour", "Next72hour", "Next48hour"};

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int NEAR_SECONDS = 1800;
constexpr int LOW_ENERGY = 2;
constexpr LevelId BRINGS_STARTER_PACK{1, 7};
constexpr int STARTER_PACK_SECONDS = 259'200;

// Seconds until the offer ends, or nothing when it is not running. At an age of 250,000 seconds
// 9,200 are left.
std::optional<int> EndOfStarterPack() {
    const double age = SecondsSinceStamp(StarterPackController::STARTER_PACK_HASH);
    const bool isOnOffer = HasWon(BRINGS_STARTER_PACK) && age < STARTER_PACK_SECONDS &&
                           Prefs().GetInt(StarterPackController::HAS_BUY_STARTER_PACK) == 0;
    return isOnOffer ? std::optional(static_cast<int>(STARTER_PACK_SECONDS - age)) : std::nullopt;
}

Color AccentOf(LocalNotificationType form) {
    if (form == LocalNotificationType::Simple) return {1, 0.3f, 0.15f};
    // The pushes in this schedule are all Normal, so they get the variant with full blue.
    return {0, 0.6f, form == LocalNotificationType::Custom ? 0.0f : 1.0f};
}

}  // namespace

void PushNotification::SetUpNotification() {
    // The schedule is moved away below, so a second call must do nothing.
    if (std::exchange(hasInit, true)) return;
    SetUpAndroidNotification();
    Host().notifications->Replace(std::move(schedule));
}

void PushNotification::SetUpAndroidNotification() {
    // The order is a priority: when two events are near the same slot the first one takes it, and
    // the other stays free for a later slot.
    pushNotificationTypes = {package, Energ, IceCream};
    // Hours count from today's midnight, so 32 is 8:00 tomorrow and 8 is 8:00 today.
    SetPush(DailyMorning, 32, 8, 8);
    SetPush(DailyLogin, 36, 12, 12);
    SetPush(DailyNight, 43, 19, 19);
    // One day after the morning slot: 56 is 8:00 in two days, 32 is 8:00 tomorrow.
    SetPush(Next12hour, 56, 32, 8);
    SetPush(Next24Hour, 84, 60, 12);
    SetPush(Next48hour, 104, 80, 8);
}

void PushNotification::SetPush(PushNotificationType slot, int hoursWhenPassed, int hoursOtherwise, int pushHour) {
    // AddPush raises the id once more, so ids go up by two from slot to slot and do not repeat.
    ++countID;
    const IClock& clock = *Host().clock;
    const DateTime now = clock.LocalNow();
    // At 10:00 the morning slot falls tomorrow, 22 hours away; at 6:00 it is two hours away. An
    // hour equal to pushHour counts as passed, so the target is not behind the present.
    const DateTime target =
        now.Date().AddSeconds((now.Hour() >= pushHour ? hoursWhenPassed : hoursOtherwise) * SECONDS_PER_HOUR);
    // By way of UTC, as the clocks may change in between.
    const double time = clock.ToUtc(target).SecondsSince(clock.UtcNow());
    if (!AddPush(time))
        GetTitleAndDescreptionSimple(static_cast<int>(time), countID, LocalNotificationType::Normal, slot);
}

bool PushNotification::AddPush(double time) {
    ++countID;
    for (const PushNotificationType type : pushNotificationTypes) {
        const std::optional<int> due = DueIn(type);
        // An event due in 7,000 seconds takes a slot at 8,000, but not one at 8,800, where the gap
        // is exactly 1,800.
        if (!due || std::abs(*due - time) >= NEAR_SECONDS) continue;

        GetTitleAndDescreptionSimple(*due, countID, LocalNotificationType::Normal, type);
        // Keeps the event from being announced twice. It changes the list that the loop is
        // walking, so the return must follow at once.
        std::erase(pushNotificationTypes, type);
        return true;
    }
    return false;
}

std::optional<int> PushNotification::DueIn(PushNotificationType type) {
    DataController& data = *DataController::instance;
    if (type == package) return EndOfStarterPack();
    // Announced only when energy is low, for the time that all the missing units take together.
    if (type == Energ && data.Energy() <= LOW_ENERGY)
        return (MAX_ENERGY - data.Energy()) * EnergyController::ENERGY_REPLENISH_TIME;
    if (type == IceCream && data.IsItemUnlocked(ItemType::IceCream)) return data.IceCreamTimeLeft();
    return std::nullopt;
}

void PushNotification::GetTitleAndDescreptionSimple(int secondPush, int id, LocalNotificationType form,
                                                    PushNotificationType type) {
    // TYPE_NAMES must keep the order of the enum; Energ leads to
    // "PushNotificationType_Energ_title" and "PushNotificationType_Energ_des". The texts are
    // looked up now, so they stay in the language of this moment.
    const std::string key = fmt::format("PushNotificationType_{}", TYPE_NAMES.at(static_cast<std::size_t>(type)));
    schedule.push_back({.id = id,
                        .dueUtc = Host().clock->UtcNow().AddSeconds(secondPush),
                        .title = Tr(key + "_title"),
                        .text = Tr(key + "_des"),
                        .accent = AccentOf(form)});
}

}  // namespace sizzlyn
