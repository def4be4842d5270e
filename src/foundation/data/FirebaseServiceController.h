#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "foundation/data/content/ContentTable.h"

namespace sizzlyn {

class ICloudAuth;

/// The one door to the content tables: each is the cloud's remote value when there is one, else the built-in resource.
/// At launch it fetches and activates the remote values; until then, and offline, every read falls back.
///
///     auto packs = FirebaseServiceController::GetIAPPacksData().Parse<IAPPacks>();
class FirebaseServiceController final : public Component, public Singleton<FirebaseServiceController> {
public:
    static constexpr std::string_view LEVELS_FOLDER = "LevelsData";
    static constexpr std::string_view EVENT_LEVELS_FOLDER = "Events/LevelsData";
    /// Each is both a remote key and the preference behind it.
    static constexpr std::string_view AB_TESTING = "ABtesting_data";
    static constexpr std::string_view RATE_CONFIG = "rate_config";

    static ContentTable GetLevelData(std::string_view key);
    static ContentTable GetEventLevelData(std::string_view key);
    /// Built-in only.
    static ContentTable GetRestaurantData(std::string_view key);
    static ContentTable GetEventRestaurantData(std::string_view key);
    static ContentTable GetItemsData(std::string_view key = "item_config");
    static ContentTable GetIAPPacksData();
    static ContentTable GetAchivement();
    static ContentTable GetPlayerClassifyData();
    static ContentTable GetVersionApp();
    static ContentTable GetExtraJobData();
    static ContentTable GetDeviceId();
    static ContentTable GetDailyRewardData();
    /// Built-in only.
    static ContentTable GetAdsRewardData();

    static std::string GetABtestingIndex();
    static std::string GetRateConfig();
    /// 1 puts the starter pack and the flash sale into the in-level offers.
    static int GetABTestShop();

    static ICloudAuth& Auth();
    static void SignOutAuth();

private:
    void OnCreate() override { ClaimInstance(Lifetime::App); }
    void OnStart() override { StartRoutine(FetchRemoteValues()); }
    void OnAppQuit() override;

    Routine FetchRemoteValues();
    static Routine ActivateFetched();
};

}  // namespace sizzlyn
