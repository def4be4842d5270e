/*
 * Passes the milestones of one play to analytics, the back end and, for the very first play,
 * attribution, and keeps counters in the preferences. Names and keys are derived from the level
 * and the `state` given at construction, so a fresh object for each call serves as well as a kept
 * one.
 */
#include "play/level/LevelLog.h"

#include <fmt/format.h>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/online/APIController.h"
#include "sdk/analytics/KroAnalytics.h"
#include "sdk/client/KroCore.h"

namespace sizzlyn {
namespace {

constexpr std::string_view FIRST_START_TOKEN = "q7t2xa";
constexpr std::string_view FIRST_WIN_TOKEN = "w3pd8r";

void Attribute(std::string_view token, std::string_view parameter) {
    Host().attribution->TrackEvent(token, parameter, std::to_string(DataController::instance->GetTotalKeyGranted()));
}

// Offline, the report is dropped here and not kept for later.
void TellBackEnd(LevelTrackingStatus status) {
    if (!Host().device->IsOnline()) return;
    DataController& data = *DataController::instance;
    KroAnalytics::LevelLog(data.GetTotalKeyGranted(), status, "", data.PayingType(), "");
}

void Count(const std::string& key) {
    Prefs().SetInt(key, Prefs().GetInt(key) + 1);
}

}  // namespace

std::string LevelLog::Name() const {
    return fmt::format("{}_{}_{}", level.chapter, level.id, state);
}

// Level 4 of chapter 1 at state 0 counts its quits under "1.40" and its losses under "1.41".
std::string LevelLog::CounterKey(int suffix) const {
    return fmt::format("{}.{}{}", level.chapter, level.id, suffix);
}

void LevelLog::Opened() const {
    APIController::Instance->LogEventLevelStart(Name());
    TellBackEnd(LevelTrackingStatus::start);
}

void LevelLog::FirstWaveSent() const {
    // An absent value reads as 1, so chapter 1 is not reported. The stored value only rises: going
    // back to chapter 2 after 3 sends nothing.
    if (Prefs().GetInt(USER_PROPERTY_LEVEL, 1) < level.chapter) {
        Prefs().SetInt(USER_PROPERTY_LEVEL, level.chapter);
        APIController::Instance->SetProperty("Chapter", std::to_string(level.chapter));
    }
    if (IsVeryFirstPlay()) Attribute(FIRST_START_TOKEN, "start_level_1");
    APIController::Instance->SetProperty("Level", Name());
}

void LevelLog::BoosterUsed(int itemId) const {
    APIController::Instance->LogEventUseItem(DataController::instance->GetItemName(itemId), Name());
}

void LevelLog::Won() const {
    if (IsVeryFirstPlay()) Attribute(FIRST_WIN_TOKEN, "finish_level_1");
    Prefs().SetInt(CAN_SHOW_UPGRADE, 0);
    APIController::Instance->LogEventWinLevel(Name());
    if (KroCore::Instance().IsLoggedIn()) TellBackEnd(LevelTrackingStatus::win);
}

void LevelLog::Lost(bool wasLostLastTime) const {
    // A first loss leaves the flag as it was; only `Won` clears it.
    if (wasLostLastTime) Prefs().SetInt(CAN_SHOW_UPGRADE, 1);
    Count(LossCounterKey());
    TellBackEnd(LevelTrackingStatus::lose);
}

void LevelLog::Quit() const {
    Host().analytics->LogEvent("pause_panel", {{"quit_level", 1}});
    Count(QuitCounterKey());
    TellBackEnd(LevelTrackingStatus::quit);
}

void LevelLog::ForgetLosses() const {
    // `state` still dates from before the win, so this is the same key that `Lost` counted up.
    if (state < LevelData::COLUMNS && Host().device->IsOnline()) Prefs().DeleteKey(LossCounterKey());
}

}  // namespace sizzlyn
