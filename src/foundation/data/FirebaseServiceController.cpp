/*
 * Pairs the name of a built-in resource with the remote text for the same content and leaves the
 * choice between them to `ContentTable`. Plain settings fall back to preferences instead. At start
 * a routine checks the dependencies, fetches and activates, one step after the other. Getters read
 * the remote config anew on each call, so a table taken before activation has to be asked for
 * again to show new values.
 */
#include "foundation/data/FirebaseServiceController.h"

#include "engine/Host.h"
#include "engine/routine/Pending.h"
#include "foundation/data/DataController.h"
#include "foundation/data/Retention.h"
#include "foundation/data/rules/Saturate.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

constexpr float BACKEND_START_DELAY = 0.1f;
constexpr float RETENTION_DELAY = 0.5f;

std::string Remote(std::string_view key) {
    return Host().remoteConfig->GetString(key);
}

ContentTable Table(std::string_view key) {
    return ContentTable(std::string(key), Remote(key));
}

// The folder belongs to the resource path alone; the remote key stays bare. A level key K is
// looked up as "LevelsData/K" among the resources but as "K" remotely.
ContentTable Table(std::string_view folder, std::string_view key) {
    return ContentTable(fmt::format("{}/{}", folder, key), Remote(key));
}

// An empty remote string counts as no value. The preference of the same name comes next, then
// `fallback`.
std::string Setting(std::string_view key, std::string_view fallback) {
    const std::string remote = Remote(key);
    return remote.empty() ? Prefs().GetString(key, fallback) : remote;
}

// Turns a call that reports through a callback into an answer that a routine can `co_await`. The
// call is passed as a member pointer, so the three remote steps share this code.
Pending<CloudResult<>> Ask(void (IRemoteConfig::*call)(CloudCallback<>)) {
    Pending<CloudResult<>> answer;
    (*Host().remoteConfig.*call)(answer.Receiver());
    return answer;
}

}  // namespace

ContentTable FirebaseServiceController::GetLevelData(std::string_view key) {
    return Table(LEVELS_FOLDER, key);
}

ContentTable FirebaseServiceController::GetEventLevelData(std::string_view key) {
    return Table(EVENT_LEVELS_FOLDER, key);
}

ContentTable FirebaseServiceController::GetRestaurantData(std::string_view key) {
    return ContentTable(fmt::format("RestaurantsData/{}", key));
}

ContentTable FirebaseServiceController::GetEventRestaurantData(std::string_view key) {
    return Table("Events/RestaurantsData", key);
}

ContentTable FirebaseServiceController::GetItemsData(std::string_view key) {
    return Table(key);
}

ContentTable FirebaseServiceController::GetIAPPacksData() {
    return Table("iap_packs");
}

// The resource and the remote key have different names here, so the one-key `Table` would not find
// both.
ContentTable FirebaseServiceController::GetAchivement() {
    return ContentTable("achivement", Remote("achivement_datas"));
}

ContentTable FirebaseServiceController::GetPlayerClassifyData() {
    return Table("player_classify_data");
}

ContentTable FirebaseServiceController::GetVersionApp() {
    return Table("version_data");
}

ContentTable FirebaseServiceController::GetExtraJobData() {
    return Table("extrajob_data");
}

ContentTable FirebaseServiceController::GetDeviceId() {
    return Table("deviceid_data");
}

ContentTable FirebaseServiceController::GetDailyRewardData() {
    return Table("daily_reward_data");
}

ContentTable FirebaseServiceController::GetAdsRewardData() {
    return ContentTable("ads_reward_data");
}

std::string FirebaseServiceController::GetABtestingIndex() {
    return Setting(AB_TESTING, "0");
}

std::string FirebaseServiceController::GetRateConfig() {
    return Setting(RATE_CONFIG, "1");
}

int FirebaseServiceController::GetABTestShop() {
    return Saturate(Host().remoteConfig->GetNumber("showsale_ingame"));
}

ICloudAuth& FirebaseServiceController::Auth() {
    return *Host().cloudAuth;
}

void FirebaseServiceController::SignOutAuth() {
    Auth().SignOut();
}

// Without a loaded save there is no key count to remember, so nothing is stored.
void FirebaseServiceController::OnAppQuit() {
    DataController* data = DataController::instance;
    if (data && data->IsLoaded()) Retention::RememberKeys(data->GetTotalKeyGranted());
}

// Failed dependencies end the routine before any fetch, and the game carries on with its
// fallbacks.
Routine FirebaseServiceController::FetchRemoteValues() {
    co_await RealSeconds(BACKEND_START_DELAY);
    const auto checking = Ask(&IRemoteConfig::CheckDependencies);
    const CloudResult<> checked = co_await checking;
    if (!checked.IsCompleted()) {
        Log::Warning("Could not resolve the cloud's dependencies: {}", checked.error);
        co_return;
    }

    Host().remoteConfig->SetDefaults({});
    const auto fetching = Ask(&IRemoteConfig::Fetch);
    const CloudResult<> fetched = co_await fetching;
    if (fetched.IsCompleted()) {
        // Only a completed fetch counts the launch. The delayed call is not awaited, so activation
        // does not wait for it.
        After(RETENTION_DELAY, Retention::CountLaunch);
        Log::Info("Fetch completed successfully!");
    } else if (fetched.status == CloudStatus::Failed) {
        Log::Warning("cant fetch remote config: {}", fetched.error);
    }
    // Reached after a failed fetch too: `ActivateFetched` decides by the config's own record of
    // its last fetch, not by `fetched`.
    co_await ActivateFetched();
}

// Fetched values take effect only once activated. Just `Success` breaks out of the switch to do
// that; the other three statuses log and end the routine.
Routine FirebaseServiceController::ActivateFetched() {
    const FetchInfo fetch = Host().remoteConfig->LastFetch();
    switch (fetch.status) {
        case FetchStatus::Throttled: Log::Info("Fetch throttled until {}", fetch.throttledEndTime.ToIso()); co_return;
        case FetchStatus::Failure: Log::Info("Fetch failed for unknown reason"); co_return;
        case FetchStatus::Pending: Log::Info("Latest Fetch call still pending."); co_return;
        case FetchStatus::Success: break;
    }

    const auto activating = Ask(&IRemoteConfig::Activate);
    const CloudResult<> activated = co_await activating;
    if (activated.IsCompleted())
        Log::Info("Remote data loaded and ready (last fetch time {}).", fetch.fetchTime.ToIso());
}

}  // namespace sizzlyn
