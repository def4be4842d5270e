/*
 * Turns game happenings into analytics events, and passes gift codes on to their validator. The
 * event methods build a parameter list and hand it to Send, the one place that calls LogEvent and
 * the gate that holds back a test user's events. Two routes do not pass that gate: user properties
 * go straight to the host's analytics, and SendAdsLog reports rewarded videos to KroAnalytics, so
 * its callers decide whether a test user counts. The controller's own fields play no part here;
 * what is needed beyond the arguments is read from the data singletons at the time of the call.
 */
#include "foundation/online/APIController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "platform/base/Log.h"
#include "sdk/analytics/KroAnalytics.h"
#include "sdk/player/ValidatorGiftCode.h"

namespace sizzlyn {
namespace {

constexpr std::string_view EARN = "earn_virtual_currency";
constexpr std::string_view SPEND = "spend_virtual_currency";
constexpr std::string_view TUTORIAL_BEGIN = "tutorial_begin";
constexpr std::string_view CERTIFICATE = "chef_certificate";
constexpr std::string_view ADS_REWARD = "track_ads_reward";

constexpr const char* VALUE = "value";
constexpr const char* ITEM_NAME = "item_name";
constexpr const char* LEVEL_NAME = "level_name";
constexpr const char* SOURCE = "source";
constexpr const char* CHAPTER_ID = "chapter_id";

AnalyticsParameter Text(const char* name, std::string_view text) {
    return {name, std::string(text)};
}

AnalyticsParameter Number(const char* name, std::int64_t number) {
    return {name, number};
}

// Before the data controller exists nobody counts as a test user, so events sent that early do go
// out.
bool IsTestUser() {
    return DataController::instance && DataController::instance->IsTestUser();
}

void Send(std::string_view event, const AnalyticsParameters& parameters) {
    if (!IsTestUser()) Host().analytics->LogEvent(event, parameters);
}

// The source of the gain or the spending travels as "item_name", not under the SOURCE key that
// other events use.
void SendCurrency(std::string_view event, std::string_view currency, int amount, std::string_view source) {
    Send(event, {Text("virtual_currency_name", currency), Number(VALUE, amount), Text(ITEM_NAME, source)});
}

// Needs a live DataController and does not ask about test users itself. Key count and paying type
// are read at the moment of the call, so they describe the player as the ad is reported.
void SendAdsLog(std::string_view adName, AdActionType action) {
    DataController& save = *DataController::instance;
    KroAnalytics::AdsLog(save.GetTotalKeyGranted(), AdType::videoReward, adName, "", save.PayingType(), action, "");
}

/// The level last won, else the one last lost, else the furthest that the player has come.
LevelId LatestLevel() {
    const LevelDataController& levels = *LevelDataController::instance;
    // Both branches are members of the same type, so the reference binds to the stored pointer
    // without a copy. A win takes precedence even if a loss came later; the furthest level is used
    // only when both are null.
    if (const LevelDataPtr& level = levels.lastestPassedLevel ? levels.lastestPassedLevel : levels.lastestLoseLevel) {
        return {level->chapter, level->id};
    }
    const int chapter = DataController::instance->GetHighestRestaurant();
    return {chapter, DataController::instance->GetHighestLevel(chapter)};
}

}  // namespace

void APIController::LogEventEarnRuby(int rubyAmount, std::string_view source) const {
    SendCurrency(EARN, "ruby", rubyAmount, source);
}

void APIController::LogEventEarnGold(int goldAmount, std::string_view source) const {
    SendCurrency(EARN, "gold", goldAmount, source);
}

void APIController::LogEventSpentRuby(int rubyAmount, std::string_view source) const {
    SendCurrency(SPEND, "ruby", rubyAmount, source);
}

void APIController::LogEventSpentGold(int goldAmount, std::string_view source) const {
    SendCurrency(SPEND, "gold", goldAmount, source);
}

void APIController::LogEventUseItem(std::string_view itemName, std::string_view levelName) const {
    Send("booster_used", {Text(SOURCE, itemName), Text(LEVEL_NAME, levelName)});
}

void APIController::LogEventFirstInapp(std::string_view packageId) const {
    // Send would drop the event anyway; leaving here also spares a test user the level lookup,
    // which needs both data singletons.
    if (IsTestUser()) return;
    const auto [chapter, id] = LatestLevel();
    // The state is looked up for the very level found above: chapter 2, level 5 in state 1 gives
    // "2_5_1".
    const std::string levelName = fmt::format("{}_{}_{}", chapter, id, ProgressOf(chapter).GetLevelState(chapter, id));
    Send("first_inapp", {Text(LEVEL_NAME, levelName), Text(SOURCE, packageId)});
}

void APIController::LogEventPiggyBankTracking(int level, int ruby) const {
    // The level becomes part of the item's name, so level 3 is reported as "piggy3" and the rubies
    // alone are the number.
    Send("tracking_piggy", {Text(ITEM_NAME, fmt::format("piggy{}", level)), Number(VALUE, ruby)});
}

void APIController::LogEventLevelStart(std::string_view levelName) const {
    Send("level_start", {Text(LEVEL_NAME, levelName)});
}

void APIController::LogEventWinLevel(std::string_view levelName) const {
    Send("level_end", {Text(LEVEL_NAME, levelName)});
}

void APIController::LogEventBeginTut() const {
    // Here the value is a level name sent as text, while the currency events send a number under
    // the same key.
    Send(TUTORIAL_BEGIN, {Text(VALUE, "1_1_0")});
}

void APIController::LogEventCompleteTut() const {
    Send(TUTORIAL_BEGIN, {Text(VALUE, "11_2_0")});
}

// Shares its event name with LogEventCertiAction; the two are told apart by which parameter is
// present, "cert_type" or "action_type".
void APIController::LogEventCertificateTracking(std::string_view certificate, int chapter) const {
    Send(CERTIFICATE, {Text("cert_type", certificate), Number(CHAPTER_ID, chapter)});
}

void APIController::LogEventCertiAction(std::string_view action, int chapter) const {
    Send(CERTIFICATE, {Text("action_type", action), Number(CHAPTER_ID, chapter)});
}

void APIController::LogEventOpenRewardMilestone(std::string_view source) const {
    Send("open_gift_milestones_on_level", {Text(SOURCE, source)});
}

void APIController::LogEventTrackingUserType(std::string_view userType) const {
    Send("user_on_game", {Text("type_user", userType)});
}

void APIController::LogEventFBFriendAction(std::string_view action, int value) const {
    AnalyticsParameters parameters{Text("friendfb_action", action)};
    if (value == 0) parameters.push_back(Number(VALUE, value));
    Send("friend_facebook", parameters);
}

void APIController::SetProperty(std::string_view name, std::string_view property) const {
    Host().analytics->SetUserProperty(name, property);
}

void APIController::LogEventShowRewardAd(std::string_view adName) const {
    // Shows and completed views are one event, told apart by "adshow" or "adviewed", each sent as
    // 1 so that they can be summed.
    Send(ADS_REWARD, {Text(SOURCE, adName), Number("adshow", 1)});
    SendAdsLog(adName, AdActionType::show);
}

void APIController::LogEventRewardedAdReward(std::string_view adName) const {
    // Unlike for a show, this must come before both reports: Send has its own check, but
    // SendAdsLog has none.
    if (IsTestUser()) return;
    Send(ADS_REWARD, {Text(SOURCE, adName), Number("adviewed", 1)});
    SendAdsLog(adName, AdActionType::view);
}

void APIController::RedeemGiftCode(std::string_view code, TextCallback onSuccess, TextCallback onFail) const {
    ValidatorGiftCode::RedeemGiftCode(
        code,
        [onSuccess = std::move(onSuccess)](const std::string& gift) {
            // Either callback may be left empty; calling an empty std::function would throw. The
            // outcome is logged in both cases.
            if (onSuccess) onSuccess(gift);
            Log::Info("GiftCode String: \n{}", gift);
        },
        [onFail = std::move(onFail)](const std::string& message) {
            if (onFail) onFail(message);
            // A refused or blank code, or no answer, is the player's lot and no fault of ours.
            Log::Warning("{}", message);
        });
}

}  // namespace sizzlyn
